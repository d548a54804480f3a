// An explorer that writes down its command line and ends at once, as explorer does after
// handing an address to the browser.
#include <windows.h>

#include "RecordCommandLine.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    RecordCommandLine();
    return 0;
}
