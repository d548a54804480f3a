#include "TransLabelAccessible.h"

#include "TransLabel.h"

namespace lingxi {

namespace {

QAccessibleInterface* DescribeLabel(const QString&, QObject* object) {
    auto* label = qobject_cast<TransLabel*>(object);
    // Qt's accessibility cache owns the description and drops it with the label.
    return label != nullptr ? new TransLabelAccessible(label) : nullptr;
}

}  // namespace

TransLabelAccessible::TransLabelAccessible(TransLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

const TransLabel& TransLabelAccessible::Label() const {
    return *static_cast<const TransLabel*>(widget());
}

QString TransLabelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name || kind == QAccessible::Value) return Label().ShownText();
    return QAccessibleWidget::text(kind);
}

void RegisterTransLabelAccessible() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(DescribeLabel);
}

}  // namespace lingxi
