#pragma once

#include "Text.h"

namespace lingxi {

// Starts another program from a command line and waits briefly for it to settle.
class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // True when the program was started; false, silently, when it could not be.
    virtual bool StartProgram(const Text& commandLine) = 0;
};

// Runs the first word of the command line, found on PATH, with the rest as its arguments,
// never through a shell; on Windows, a program of Windows' own folder (explorer) is started from
// there by its full path, and any other as Windows searches for it. Waits until the program has
// exited or 1000 ms have passed, whichever comes first, and leaves nothing of it to reap.
class SystemProgramStarter final : public ProgramStarter {
  public:
    bool StartProgram(const Text& commandLine) override;
};

}  // namespace lingxi
