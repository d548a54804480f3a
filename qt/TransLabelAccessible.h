#pragma once

#include <QAccessibleWidget>

namespace lingxi {

class TransLabel;

// What a screen reader learns of a see-through label: a static text named by what the label
// shows, so the verdict reads as the label's name.
class TransLabelAccessible final : public QAccessibleWidget {
  public:
    explicit TransLabelAccessible(TransLabel* label);

    QString text(QAccessible::Text kind) const override;

  private:
    const TransLabel& Label() const;
};

// Lets Qt's accessibility describe every TransLabel by TransLabelAccessible. Calling it again
// changes nothing.
void RegisterTransLabelAccessible();

}  // namespace lingxi
