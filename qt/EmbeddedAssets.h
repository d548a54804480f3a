#pragma once

#include <span>

namespace lingxi {

// The pictures built into the program, as their stored bytes. The bytes stay valid for the
// whole run; a picture missing from the build gives an empty span.
std::span<const unsigned char> BackgroundPictureData();
std::span<const unsigned char> ProgramIconData();
std::span<const unsigned char> AskCursorData();
std::span<const unsigned char> ExplanationCursorData();
std::span<const unsigned char> VerdictCursorData();

}  // namespace lingxi
