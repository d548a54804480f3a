#include "GbkCodec.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>

namespace lingxi {

namespace {

// One iconv conversion descriptor, closed when done.
class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (IsOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input; a sequence that cannot be converted is replaced and skipped.
    std::string Convert(std::string_view input, std::string_view replacement, std::size_t skip) {
        std::string output;
        if (!IsOpen()) return output;
        output.resize(input.size() * 2 + 16);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        std::size_t used = 0;
        while (inLeft > 0) {
            char* out = output.data() + used;
            std::size_t outLeft = output.size() - used;
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            used = output.size() - outLeft;
            if (result != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG) {
                output.resize(output.size() * 2);
            } else {
                // EILSEQ or EINVAL: mark it and go past it.
                output.replace(used, replacement.size(), replacement);
                used += replacement.size();
                const std::size_t step = std::min(skip, inLeft);
                in += step;
                inLeft -= step;
                if (output.size() < used + 16) output.resize(used * 2 + 16);
            }
        }
        output.resize(used);
        return output;
    }

  private:
    iconv_t handle_;
};

}  // namespace

QString FromGbk(std::string_view bytes) {
    if (bytes.empty()) return QString();
    // ASCII reads the same in GBK: the digits of a reading need no converter.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    Converter converter("UTF-8", "GBK");
    // A byte that starts no GBK character shows as U+FFFD and takes one byte.
    const std::string utf8 = converter.Convert(bytes, "\xEF\xBF\xBD", 1);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToGbk(const QString& text) {
    if (text.isEmpty()) return std::string();
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toStdString();
    Converter converter("GBK",
                        std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE");
    // UTF-32 makes every character four bytes, so one that GBK lacks is skipped whole.
    const QList<uint> points = text.toUcs4();
    const std::string_view input(reinterpret_cast<const char*>(points.data()),
                                 static_cast<std::size_t>(points.size()) * sizeof(uint));
    return converter.Convert(input, "?", 4);
}

}  // namespace lingxi
