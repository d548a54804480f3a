#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "Colour.h"
#include "ControlSettings.h"
#include "Controls.h"

class QLineEdit;

namespace lingxi {

// A single-line text box whose text sits in a band one line high, centred vertically inside
// its border. The strips above and below the band are part of the frame: they are painted in
// the box's background colour and a press there neither focuses the box nor places the caret.
// The band is a frameless line edit; the frame is this widget, which never takes the focus.
class EditBox final : public QWidget, public DigitBox {
    Q_OBJECT

  public:
    EditBox(const EditBoxSettings& settings, QWidget* parent);

    // Replaces the whole text, even with an equal one, and raises Changed() once.
    void SetText(const Text& text) override;
    // What the box shows in GBK, or a missing text when the box is empty.
    Text GetText() const override;

    // The name a screen reader gives the box: what its digit means. The text band, which holds
    // the digit and the caret, carries it as well as the frame around it.
    void NameForScreenReaders(const QString& name);

    // The text band, for giving it the focus and typing into it.
    QLineEdit* Field() const { return field_; }
    // The band's place in the box.
    QRect TextBand() const;

  signals:
    // The text changed, by SetText or by the user.
    void Changed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QRect InnerRect() const;
    void PlaceField();

    EditBoxSettings settings_;
    QLineEdit* field_;  // owned by this widget as its Qt child
};

}  // namespace lingxi
