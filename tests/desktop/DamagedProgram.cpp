/*
 * Reads a built program's bytes, overwrites part of one asset embedded in them, and writes the
 * result back as a file that can be run, so the calls go read, damage, write.
 */
#include "DamagedProgram.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lingxi::e2e {

Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so the iterator range is empty and no
    // bytes come back.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void DamageEmbedded(Bytes& program, const Bytes& embedded, std::size_t at, const Bytes& written) {
    if (embedded.empty()) throw std::runtime_error("nothing to damage");
    const auto found =
        std::search(program.begin(), program.end(), embedded.begin(), embedded.end());
    // A second search from just past the first match rejects an asset found twice, where the copy
    // to damage could not be told.
    if (found == program.end() ||
        std::search(found + 1, program.end(), embedded.begin(), embedded.end()) != program.end())
        throw std::runtime_error("the program does not hold the asset once, uncompressed");
    // Written as a subtraction so that at + written.size() cannot overflow: with a 10-byte asset,
    // at 8 and 3 bytes written, 3 > 2 throws.
    if (at > embedded.size() || written.size() > embedded.size() - at)
        throw std::runtime_error("the damage lies outside the asset");
    std::ranges::copy(written, found + static_cast<std::ptrdiff_t>(at));
}

void WriteProgram(const std::filesystem::path& file, const Bytes& program) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(program.data()),
               static_cast<std::streamsize>(program.size()));
    namespace fs = std::filesystem;
    // Adds execute for owner, group and others and keeps the other permission bits the new file
    // got.
    fs::permissions(file, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
}

}  // namespace lingxi::e2e
