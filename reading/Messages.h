#pragma once

#include <string_view>

namespace lingxi {

// The program's own texts, as GBK bytes. Messages.cpp keeps them readable in UTF-8 and the
// compiler stores them in GBK.
extern const std::string_view FavourableMessageBytes;
extern const std::string_view UnfavourableMessageBytes;
extern const std::string_view HiddenMessageBytes;
extern const std::string_view HomePageCommandBytes;
extern const std::string_view WindowTitleBytes;
extern const std::string_view AskCaptionBytes;
extern const std::string_view ExplanationBytes;
extern const std::string_view StartFailureBytes;
// The face the digit boxes ask for.
extern const std::string_view SongFaceBytes;
// The names a screen reader gives the green box and the red box.
extern const std::string_view InFavourNameBytes;
extern const std::string_view AgainstNameBytes;

}  // namespace lingxi
