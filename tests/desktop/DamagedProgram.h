#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace lingxi::e2e {

using Bytes = std::vector<unsigned char>;

// The bytes of a file; none for a file that cannot be read.
Bytes ReadBytes(const std::filesystem::path& file);

// Damages a copy of a built program's bytes where it holds `embedded` (an asset, or a part of
// one, that the build stored uncompressed): writes `written` over it from `at` on. Throws
// std::runtime_error when the program does not hold `embedded` exactly once, or when the damage
// would reach beyond it.
void DamageEmbedded(Bytes& program, const Bytes& embedded, std::size_t at, const Bytes& written);

// Writes a program's bytes to `file`, which then may be run.
void WriteProgram(const std::filesystem::path& file, const Bytes& program);

}  // namespace lingxi::e2e
