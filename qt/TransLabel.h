#pragma once

#include <QTextLayout>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Colour.h"
#include "ControlSettings.h"
#include "Controls.h"
#include "Text.h"

namespace lingxi {

// A label that draws only the glyphs of its text, so whatever lies beneath shows through. It
// never takes the focus. Each setter has the new look on the screen before it returns.
class TransLabel final : public QWidget, public Label {
    Q_OBJECT

  public:
    TransLabel(const TransLabelSettings& settings, QWidget* parent);

    // A missing text is stored as the empty one. Every write, even of the same text, is
    // announced to screen readers as a new name of the label.
    void SetText(const Text& text) override;
    void SetTextColour(Colour colour) override;

    Text text() const { return settings_.text; }
    // The text as it reads on the screen: "&" marks gone, line ends as "\n".
    QString ShownText() const;
    Colour textColour() const { return settings_.textColour; }

    // Fired by the window's input filter when the left button goes down over the label, with
    // the press position in the label and the held keys (1 Ctrl, 2 Shift, 4 Alt). An explicit
    // false ends the press there.
    std::function<std::optional<bool>(int x, int y, int keys)> leftPressed;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Paints the background beneath the label afresh and then the label, right away, so
    // nothing of the old text survives.
    void RedrawOverBackground();

    TransLabelSettings settings_;
    // The text laid out for the label's size, or nothing for an empty text. The layout is
    // kept until the text or the size changes, so a repaint only draws.
    const QTextLayout* LaidOut();

    // The text converted once at each write, not at each paint.
    QString unicodeText_;
    std::unique_ptr<QTextLayout> layout_;
    QSize laidOutFor_;
};

}  // namespace lingxi
