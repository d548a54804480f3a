#pragma once

#include <QProxyStyle>

namespace lingxi {

// The program's widget style: the toolkit's own, except that pressing Alt does not close an
// open menu. A chord such as Alt+F4 pressed while a digit box's context menu is open then stays
// with the menu, instead of the menu closing at Alt and F4 reaching the window behind it.
class MenuKeyStyle final : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace lingxi
