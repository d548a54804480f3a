#pragma once

#include <cstdint>

namespace lingxi {

// Milliseconds since a fixed moment, modulo 2^32: the clock behind each reseed.
class TickCounter {
  public:
    virtual ~TickCounter() = default;
    virtual std::uint32_t Milliseconds() const = 0;
};

// The system's own counter: milliseconds since the system started.
class SystemTickCounter final : public TickCounter {
  public:
    std::uint32_t Milliseconds() const override;
};

}  // namespace lingxi
