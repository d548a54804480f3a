#pragma once

// Numbers as the icon and cursor files store them, least significant byte first.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lingxi::e2e {

// The `size`-byte number at `at`; the caller has checked that the bytes are there.
inline std::uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at,
                                  int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

}  // namespace lingxi::e2e
