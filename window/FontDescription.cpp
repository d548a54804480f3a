/*
 * Converts a font record to and from its 60-byte control block and builds the digit boxes' font
 * block. ToBlock writes the five int32 fields, then the eight byte fields, then the 32-byte face
 * name. FromBlock reads them back at the same fixed offsets, so the two must change together.
 */
#include "FontDescription.h"

#include <algorithm>

#include "Messages.h"

namespace lingxi {

namespace {

// Least significant byte first: 0x12345678 becomes 78 56 34 12, whatever the machine's own byte
// order.
void PutInt32(std::vector<unsigned char>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back((bits >> shift) & 0xFF);
}

// The caller keeps at + 4 within the block; FromBlock's size check guarantees this for every
// offset it reads.
std::int32_t GetInt32(std::span<const unsigned char> block, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{block[at + i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

std::vector<unsigned char> FontDescription::ToBlock() const {
    std::vector<unsigned char> block;
    block.reserve(BlockSize);
    for (std::int32_t value : {height, width, escapement, orientation, weight})
        PutInt32(block, value);
    for (std::uint8_t value : {italic, underline, strikeOut, charSet, outPrecision, clipPrecision,
                               quality, pitchAndFamily})
        block.push_back(value);
    block.insert(block.end(), faceName.begin(), faceName.end());
    return block;
}

std::optional<FontDescription> FontDescription::FromBlock(std::span<const unsigned char> block) {
    // The 28 bytes of number fields and the 32 face bytes fill exactly 60.
    if (block.size() != BlockSize) return std::nullopt;
    FontDescription font;
    font.height = GetInt32(block, 0);
    font.width = GetInt32(block, 4);
    font.escapement = GetInt32(block, 8);
    font.orientation = GetInt32(block, 12);
    font.weight = GetInt32(block, 16);
    font.italic = block[20];
    font.underline = block[21];
    font.strikeOut = block[22];
    font.charSet = block[23];
    font.outPrecision = block[24];
    font.clipPrecision = block[25];
    font.quality = block[26];
    font.pitchAndFamily = block[27];
    std::copy_n(block.begin() + 28, FaceNameSize, font.faceName.begin());
    return font;
}

std::vector<unsigned char> SongFontBlock(std::int32_t weight) {
    FontDescription font;
    // Negative, so 40 pixels is the character height rather than the cell height.
    font.height = -40;
    font.weight = weight;
    font.charSet = FontDescription::ChineseCharSet;
    // At most 31 bytes are copied, so the zero-initialised last byte always ends the name; a
    // longer name is cut.
    const std::size_t length = std::min(SongFaceBytes.size(), FontDescription::FaceNameSize - 1);
    std::copy_n(SongFaceBytes.begin(), length, font.faceName.begin());
    return font.ToBlock();
}

}  // namespace lingxi
