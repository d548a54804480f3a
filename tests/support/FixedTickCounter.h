#pragma once

#include "TickCounter.h"

namespace lingxi {

// A tick counter that reads whatever the test sets.
class FixedTickCounter final : public TickCounter {
  public:
    explicit FixedTickCounter(std::uint32_t value = 0) : value(value) {}
    std::uint32_t Milliseconds() const override { return value; }
    std::uint32_t value;
};

}  // namespace lingxi
