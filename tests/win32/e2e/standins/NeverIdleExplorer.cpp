// An explorer that writes down its command line and then runs on without ever waiting for
// input, so that it never becomes ready for input.
#include <windows.h>

#include "RecordCommandLine.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    RecordCommandLine();
    Sleep(60000);
    return 0;
}
