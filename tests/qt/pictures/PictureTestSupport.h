#pragma once

#include <QGuiApplication>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lingxi::test {

// The committed picture files, read straight from the source tree.
inline std::vector<unsigned char> ReadCommittedAsset(const std::string& name) {
    std::ifstream in(std::filesystem::path(LINGXI_ASSET_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<unsigned char> Copy(std::span<const unsigned char> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Little-endian fields as the icon and cursor files store them.
inline void Put16(std::vector<unsigned char>& bytes, std::size_t at, unsigned value) {
    bytes.at(at) = static_cast<unsigned char>(value & 0xFF);
    bytes.at(at + 1) = static_cast<unsigned char>((value >> 8) & 0xFF);
}
inline void Put32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// For tests that make pixmaps, cursors or icons: one application for the whole suite, on the
// offscreen platform that the test run sets.
class WithGuiApplication : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            application = std::make_unique<QGuiApplication>(argumentCount, arguments);
        }
    }
    static void TearDownTestSuite() { application.reset(); }

  private:
    static inline int argumentCount = 1;
    static inline char programName[] = "picture_tests";
    static inline char* arguments[] = {programName, nullptr};
    static inline std::unique_ptr<QGuiApplication> application;
};

}  // namespace lingxi::test
