#pragma once

#include <string>
#include <vector>

#include "ProgramStarter.h"

namespace lingxi {

// A starter that records the command lines it is given, starts nothing, and may report failure.
class RecordingStarter final : public ProgramStarter {
  public:
    bool StartProgram(const Text& commandLine) override {
        lines.emplace_back(commandLine.Bytes());
        return succeed;
    }
    std::vector<std::string> lines;
    bool succeed = true;
};

}  // namespace lingxi
