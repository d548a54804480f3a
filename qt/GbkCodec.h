#pragma once

#include <QList>
#include <QString>
#include <string>
#include <string_view>

#include "Text.h"

namespace lingxi {

// The widgets' edge between the reading logic's GBK texts and Qt's Unicode strings.
QString FromGbk(std::string_view bytes);
inline QString FromGbk(const Text& text) {
    return FromGbk(text.Bytes());
}
// Characters that GBK cannot hold become "?".
std::string ToGbk(const QString& text);

}  // namespace lingxi
