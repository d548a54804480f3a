// Writes the small JPEG files that seed the decoder's fuzzing, one for each way of coding a
// picture that libjpeg reads along its own path: baseline and progressive, Huffman and
// arithmetic coding, restart markers, each sampling of the colour planes, grey, RGB and CMYK,
// and files cut short. They are committed in fuzz/seeds/picture_decoder; this program makes
// them again:   make_picture_seeds <folder>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace {

enum class Colours { Grey, YCbCr, Rgb, Cmyk };
enum class Coding { Baseline, Progressive, ProgressiveWithoutRefinement };

// One seed: the picture's size and colours, how its colour planes are sampled (horizontal and
// vertical factor of the first plane; the others are 1 × 1), and how its bytes are coded.
struct Seed {
    std::string_view name;
    int width;
    int height;
    Colours colours;
    int horizontalSampling;
    int verticalSampling;
    Coding coding;
    bool arithmetic;
    unsigned restartInterval;  // in MCUs; 0 for none
    unsigned keptPercent;      // of the file's bytes; 100 keeps it whole
};

constexpr std::array Seeds{
    Seed{"baseline_444_16x8.jpg", 16, 8, Colours::YCbCr, 1, 1, Coding::Baseline, false, 0, 100},
    Seed{"baseline_420_21x13.jpg", 21, 13, Colours::YCbCr, 2, 2, Coding::Baseline, false, 0, 100},
    Seed{"baseline_422_19x8.jpg", 19, 8, Colours::YCbCr, 2, 1, Coding::Baseline, false, 0, 100},
    Seed{"baseline_440_8x19.jpg", 8, 19, Colours::YCbCr, 1, 2, Coding::Baseline, false, 0, 100},
    Seed{"baseline_411_33x8.jpg", 33, 8, Colours::YCbCr, 4, 1, Coding::Baseline, false, 0, 100},
    Seed{"restarts_420_24x24.jpg", 24, 24, Colours::YCbCr, 2, 2, Coding::Baseline, false, 1, 100},
    Seed{"restarts_grey_24x8.jpg", 24, 8, Colours::Grey, 1, 1, Coding::Baseline, false, 2, 100},
    Seed{"grey_baseline_13x7.jpg", 13, 7, Colours::Grey, 1, 1, Coding::Baseline, false, 0, 100},
    Seed{"grey_progressive_16x16.jpg", 16, 16, Colours::Grey, 1, 1, Coding::Progressive, false, 0,
         100},
    Seed{"rgb_baseline_8x8.jpg", 8, 8, Colours::Rgb, 1, 1, Coding::Baseline, false, 0, 100},
    Seed{"cmyk_baseline_8x8.jpg", 8, 8, Colours::Cmyk, 1, 1, Coding::Baseline, false, 0, 100},
    Seed{"progressive_420_17x17.jpg", 17, 17, Colours::YCbCr, 2, 2, Coding::Progressive, false, 0,
         100},
    Seed{"progressive_444_restarts_16x16.jpg", 16, 16, Colours::YCbCr, 1, 1, Coding::Progressive,
         false, 1, 100},
    Seed{"progressive_unrefined_420_24x16.jpg", 24, 16, Colours::YCbCr, 2, 2,
         Coding::ProgressiveWithoutRefinement, false, 0, 100},
    Seed{"arithmetic_420_16x16.jpg", 16, 16, Colours::YCbCr, 2, 2, Coding::Baseline, true, 0, 100},
    Seed{"arithmetic_progressive_444_16x8.jpg", 16, 8, Colours::YCbCr, 1, 1, Coding::Progressive,
         true, 2, 100},
    Seed{"truncated_baseline_420_32x32.jpg", 32, 32, Colours::YCbCr, 2, 2, Coding::Baseline, false,
         0, 70},
    Seed{"truncated_progressive_420_32x32.jpg", 32, 32, Colours::YCbCr, 2, 2, Coding::Progressive,
         false, 0, 60},
};

// A progressive script that stops before the last bits of each coefficient: the decoder then
// smooths the blocks of what it has.
constexpr std::array<jpeg_scan_info, 4> UnrefinedScript{{
    {3, {0, 1, 2, 0}, 0, 0, 0, 1},
    {1, {0, 0, 0, 0}, 1, 5, 0, 2},
    {1, {1, 0, 0, 0}, 1, 63, 0, 1},
    {1, {2, 0, 0, 0}, 1, 63, 0, 1},
}};

// A smooth pattern with some edges, so that every block has AC coefficients but few bytes.
std::vector<JSAMPLE> MakePixels(const Seed& seed, int components) {
    std::vector<JSAMPLE> pixels;
    pixels.reserve(std::size_t(seed.width) * std::size_t(seed.height) * std::size_t(components));
    for (int y = 0; y < seed.height; ++y)
        for (int x = 0; x < seed.width; ++x)
            for (int c = 0; c < components; ++c) {
                const int edge = ((x / 5 + y / 3) % 2) * 60;
                pixels.push_back(static_cast<JSAMPLE>((x * 11 + y * 7 + c * 50 + edge) % 256));
            }
    return pixels;
}

// Owns a compression object and the memory its output went to.
class Compression {
  public:
    Compression() {
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &output, &outputSize);
    }
    Compression(const Compression&) = delete;
    Compression& operator=(const Compression&) = delete;
    ~Compression() {
        jpeg_destroy_compress(&info);
        std::free(output);
    }

    std::span<const unsigned char> Output() const { return {output, outputSize}; }

    jpeg_compress_struct info{};

  private:
    jpeg_error_mgr errors{};
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
};

std::vector<unsigned char> Encode(const Seed& seed) {
    Compression compression;
    jpeg_compress_struct& info = compression.info;
    info.image_width = static_cast<JDIMENSION>(seed.width);
    info.image_height = static_cast<JDIMENSION>(seed.height);
    switch (seed.colours) {
        case Colours::Grey:
            info.input_components = 1;
            info.in_color_space = JCS_GRAYSCALE;
            break;
        case Colours::Cmyk:
            info.input_components = 4;
            info.in_color_space = JCS_CMYK;
            break;
        case Colours::YCbCr:
        case Colours::Rgb:
            info.input_components = 3;
            info.in_color_space = JCS_RGB;
            break;
    }
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (seed.colours == Colours::Rgb) jpeg_set_colorspace(&info, JCS_RGB);
    info.comp_info[0].h_samp_factor = seed.horizontalSampling;
    info.comp_info[0].v_samp_factor = seed.verticalSampling;
    for (int c = 1; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.arith_code = seed.arithmetic ? TRUE : FALSE;
    info.restart_interval = seed.restartInterval;
    if (seed.coding == Coding::Progressive) jpeg_simple_progression(&info);
    if (seed.coding == Coding::ProgressiveWithoutRefinement) {
        info.scan_info = UnrefinedScript.data();
        info.num_scans = static_cast<int>(UnrefinedScript.size());
    }

    std::vector<JSAMPLE> pixels = MakePixels(seed, info.input_components);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(seed.width) * std::size_t(info.input_components);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = pixels.data() + stride * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    const std::span<const unsigned char> bytes = compression.Output();
    return {bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() * seed.keptPercent / 100)};
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", arguments[0]);
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);
    for (const Seed& seed : Seeds) {
        const std::vector<unsigned char> bytes = Encode(seed);
        std::ofstream file(folder / seed.name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", (folder / seed.name).c_str());
            return 1;
        }
    }
    return 0;
}
