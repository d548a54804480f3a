// GBK from UTF-8 with the C library's iconv.
#include "GbkFromUtf8.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace lingxi {

std::string GbkFromUtf8(std::string_view utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    // GBK takes at most as many bytes per character as UTF-8, so twice the input size leaves room
    // to spare.
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // A failure is reported through gtest and not thrown; whatever was converted is still
    // returned.
    EXPECT_NE(iconv(cd, &in, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    // outLeft is the room iconv left unfilled, so this trims the string to the bytes written.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace lingxi
