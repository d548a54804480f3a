#include "EditBox.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "ColourToQt.h"
#include "ControlFont.h"
#include "GbkCodec.h"

namespace lingxi {

namespace {

constexpr int SunkenEdgeWidth = 2;
// The longest text a line edit holds when the box sets no limit.
constexpr int LargestLength = 32767;

Qt::Alignment ToAlignment(std::int32_t horizontalAlignment) {
    switch (horizontalAlignment) {
        case 1:
            return Qt::AlignHCenter;
        case 2:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// The sunken client edge: two lines on each side, shadowed at the top and left. Each line is a
// strip one unit wide, so on a scaled screen the edge scales with the box.
void DrawSunkenEdge(QPainter& painter, const QRect& box, const QPalette& palette) {
    const int x = box.x(), y = box.y(), w = box.width(), h = box.height();
    const struct {
        QRect strip;
        QPalette::ColorRole role;
    } strips[] = {
        {QRect(x, y, w - 1, 1), QPalette::Dark},                  // outer top
        {QRect(x, y, 1, h - 1), QPalette::Dark},                  // outer left
        {QRect(x, y + h - 1, w, 1), QPalette::Light},             // outer bottom
        {QRect(x + w - 1, y, 1, h), QPalette::Light},             // outer right
        {QRect(x + 1, y + 1, w - 3, 1), QPalette::Shadow},        // inner top
        {QRect(x + 1, y + 1, 1, h - 3), QPalette::Shadow},        // inner left
        {QRect(x + 1, y + h - 2, w - 2, 1), QPalette::Midlight},  // inner bottom
        {QRect(x + w - 2, y + 1, 1, h - 2), QPalette::Midlight},  // inner right
    };
    for (const auto& [strip, role] : strips) painter.fillRect(strip, palette.color(role));
}

// The text band. A line edit forgets its selection when it loses the focus to another widget of
// the window; a box that keeps showing its selection puts it back.
class BandField final : public QLineEdit {
  public:
    BandField(bool keepSelection, QWidget* parent)
        : QLineEdit(parent), keepSelection_(keepSelection) {}

  protected:
    void focusOutEvent(QFocusEvent* event) override {
        const int start = selectionStart();
        const int length = selectionLength();
        const int cursor = cursorPosition();
        QLineEdit::focusOutEvent(event);
        if (keepSelection_ && length > 0 && !hasSelectedText()) {
            // Select from the far end towards the caret so the caret stays where it was.
            if (cursor == start)
                setSelection(start + length, -length);
            else
                setSelection(start, length);
        }
    }

  private:
    bool keepSelection_;
};

}  // namespace

EditBox::EditBox(const EditBoxSettings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      field_(new BandField(settings.hideSelection == 0, this)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);

    field_->setFrame(false);
    field_->setFocusPolicy(Qt::ClickFocus);
    field_->setFont(MakeFont(settings_.font));
    field_->setAlignment(ToAlignment(settings_.horizontalAlignment) | Qt::AlignVCenter);
    field_->setMaxLength(settings_.maxLength > 0 ? settings_.maxLength : LargestLength);

    QPalette colours = field_->palette();
    const QColor text = ToQColor(settings_.textColour, colours);
    const QColor back = ToQColor(settings_.backColour, colours);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, text);
        colours.setColor(group, QPalette::Base, back);
        colours.setColor(group, QPalette::Window, back);
    }
    if (settings_.hideSelection != 0) {
        // Without the focus (the window inactive) a selection looks like plain text.
        colours.setColor(QPalette::Inactive, QPalette::Highlight, back);
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    }
    field_->setPalette(colours);

    connect(field_, &QLineEdit::textChanged, this, &EditBox::Changed);
    PlaceField();
}

void EditBox::SetText(const Text& text) {
    {
        // A line edit reports only a text that differs; the box reports every write once.
        const QSignalBlocker quiet(field_);
        field_->setText(FromGbk(text));
        field_->setCursorPosition(0);
    }
    emit Changed();
}

void EditBox::NameForScreenReaders(const QString& name) {
    setAccessibleName(name);
    field_->setAccessibleName(name);
}

Text EditBox::GetText() const {
    const QString text = field_->text();
    if (text.isEmpty()) return Text::Missing();
    return Text::FromBytes(ToGbk(text));
}

QRect EditBox::InnerRect() const {
    const int edge = settings_.border == 1 ? SunkenEdgeWidth : 0;
    return rect().adjusted(edge, edge, -edge, -edge);
}

// One line of the box's font high, centred in the inner rectangle (rounding towards zero, so an
// odd leftover puts the extra pixel below the band).
QRect EditBox::TextBand() const {
    const QRect inner = InnerRect();
    const int lineHeight = QFontMetrics(field_->font()).height();
    const int top = inner.top() + (inner.height() - lineHeight) / 2;
    return QRect(inner.left(), top, inner.width(), lineHeight);
}

void EditBox::PlaceField() {
    field_->setGeometry(TextBand());
}

void EditBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = ToQColor(settings_.backColour, palette());
    painter.fillRect(rect(), back);
    if (settings_.border == 1) DrawSunkenEdge(painter, rect(), palette());
}

void EditBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceField();
}

void EditBox::mousePressEvent(QMouseEvent* event) {
    // The frame and the strips take the press and do nothing with it.
    event->accept();
}

}  // namespace lingxi
