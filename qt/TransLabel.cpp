#include "TransLabel.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>

#include "ColourToQt.h"
#include "ControlFont.h"
#include "GbkCodec.h"
#include "TransLabelAccessible.h"

namespace lingxi {

namespace {

enum Effect : std::int32_t { Engraved = 1, Embossed = 2, Shadow = 3 };

// The characters to lay out, with the "&" marks turned into underlined characters.
struct LabelText {
    QString text;
    QList<QTextLayout::FormatRange> underlines;
};

// Line ends become line separators when the label wraps and vanish when it shows one line.
// "&x" shows an underlined x, "&&" one "&". Tabs are not expanded: they show as spaces.
LabelText PrepareText(const QString& raw, bool wrap) {
    QString lines = raw;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (wrap)
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    else
        lines.remove(QLatin1Char('\n'));

    LabelText shown;
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != QLatin1Char('&')) {
            shown.text += lines[i];
            continue;
        }
        ++i;  // the mark itself is never shown
        if (i == lines.size()) break;
        const bool pair = lines[i].isHighSurrogate() && i + 1 < lines.size();
        const int length = pair ? 2 : 1;
        if (lines[i] != QLatin1Char('&') && lines[i] != QChar::LineSeparator)
            shown.underlines.append({static_cast<int>(shown.text.size()), length, underlined});
        shown.text += lines.mid(i, length);
        i += length - 1;
    }
    return shown;
}

qsizetype LeadingSpaces(const QString& text, qsizetype from) {
    qsizetype count = 0;
    while (from + count < text.size() && text[from + count] == QLatin1Char(' ')) ++count;
    return count;
}

// Breaks the text into lines from the top edge down. Where a wrapped line begins with spaces and
// the word after them does not fit, the spaces fill that line alone and the word moves down;
// the layout would otherwise drag the word onto the line past the label's edge.
void BreakLines(QTextLayout& layout, LabelText& shown, int width, bool wrap) {
    for (;;) {
        layout.setText(shown.text);
        layout.setFormats(shown.underlines);
        layout.beginLayout();
        qreal y = 0;
        qsizetype overfull = -1;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            const qsizetype spaces = LeadingSpaces(shown.text, line.textStart());
            const qsizetype afterSpaces = line.textStart() + spaces;
            // Once the spaces end in a line break they stand alone, however wide they are.
            if (wrap && overfull < 0 && spaces > 0 && spaces < line.textLength() &&
                shown.text[afterSpaces] != QChar::LineSeparator && line.naturalTextWidth() > width)
                overfull = afterSpaces;
        }
        layout.endLayout();
        if (overfull < 0) return;
        shown.text.insert(overfull, QChar::LineSeparator);
        for (auto& underline : shown.underlines)
            if (underline.start >= overfull) ++underline.start;
    }
}

// Places the lines: one unwrapped line down by the vertical alignment, every line across by the
// horizontal alignment. Odd spare pixels go below and to the right.
void PlaceLines(QTextLayout& layout, QSize area, const TransLabelSettings& settings) {
    int top = 0;
    if (settings.wordWrap != 1 && layout.lineCount() > 0) {
        const int height = qRound(layout.lineAt(0).height());
        if (settings.verticalAlignment == 1) top = (area.height() - height) / 2;
        if (settings.verticalAlignment == 2) top = area.height() - height;
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const int spare = area.width() - qRound(line.naturalTextWidth());
        int left = 0;
        if (settings.horizontalAlignment == 1) left = spare / 2;
        if (settings.horizontalAlignment == 2) left = spare;
        line.setPosition(QPointF(left, line.y() + top));
    }
}

}  // namespace

TransLabel::TransLabel(const TransLabelSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    if (settings_.text.IsMissing()) settings_.text = Text::FromBytes("");
    unicodeText_ = FromGbk(settings_.text);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    RegisterTransLabelAccessible();
}

void TransLabel::SetText(const Text& text) {
    settings_.text = Text::FromBytes(text.Bytes());
    unicodeText_ = FromGbk(settings_.text);
    layout_.reset();
    RedrawOverBackground();
    // A label names itself by its text, so a new verdict reaches a screen reader as a new name.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

QString TransLabel::ShownText() const {
    QString shown = PrepareText(unicodeText_, settings_.wordWrap == 1).text;
    return shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

void TransLabel::SetTextColour(Colour colour) {
    settings_.textColour = colour;
    RedrawOverBackground();
}

void TransLabel::RedrawOverBackground() {
    // The label paints no background, so an immediate repaint has the widgets beneath it,
    // down to the window's picture, painted over its area first.
    repaint();
}

const QTextLayout* TransLabel::LaidOut() {
    if (layout_ && laidOutFor_ == size()) return layout_.get();
    layout_.reset();
    const bool wrap = settings_.wordWrap == 1;
    LabelText shown = PrepareText(unicodeText_, wrap);
    if (shown.text.isEmpty()) return nullptr;

    layout_ = std::make_unique<QTextLayout>(shown.text, MakeFont(settings_.font));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout_->setTextOption(option);
    BreakLines(*layout_, shown, width(), wrap);
    PlaceLines(*layout_, size(), settings_);
    laidOutFor_ = size();
    return layout_.get();
}

void TransLabel::paintEvent(QPaintEvent*) {
    const QTextLayout* layout = LaidOut();
    if (layout == nullptr) return;

    QPainter painter(this);
    QPoint textOffset(0, 0);
    const auto draw = [&](const QColor& colour, QPoint offset) {
        painter.setPen(colour);
        layout->draw(&painter, offset);
    };
    switch (settings_.effect) {
        case Engraved:
            draw(Qt::white, QPoint(1, 1));
            break;
        case Embossed:
            draw(Qt::white, QPoint(0, 0));
            textOffset = QPoint(1, 1);
            break;
        case Shadow:
            draw(Qt::black, QPoint(2, 2));
            break;
        default:
            break;
    }
    draw(ToQColor(settings_.textColour, palette()), textOffset);
}

}  // namespace lingxi
