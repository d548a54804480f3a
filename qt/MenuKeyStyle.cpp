#include "MenuKeyStyle.h"

namespace lingxi {

int MenuKeyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // The window has no menu bar for Alt to lead to; in a menu, Alt only starts a chord.
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace lingxi
