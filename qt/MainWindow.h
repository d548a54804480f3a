#pragma once

#include <QWidget>
#include <span>

#include "ScaledBackground.h"

class QEvent;

namespace lingxi {

class Button;
class EditBox;
class TransLabel;

// The program's only window: a fixed client area covered by the tiled background picture, the
// two digit boxes, the ask button and the two see-through labels. It sees every input event
// for itself and its controls before they do (PreprocessInput), through the application-wide
// filter that start-up installs.
class MainWindow final : public QWidget {
  public:
    // The picture is JPEG data, decoded and scaled while the window is made; data that does not
    // decode leaves the window in the face colour.
    explicit MainWindow(std::span<const unsigned char> picture);
    ~MainWindow() override;

    // Places the window centred on the primary screen, shows it and gives the focus to the
    // ask button. False when no window could be made.
    bool Open();

    // Handles Tab, Shift+Tab, Esc and Alt+F4 and fires the labels' LeftPressed before the
    // target sees the event. The target is this window or a part of it (InputFilter decides).
    // True when the event is used up.
    bool PreprocessInput(QWidget& target, QEvent* event);

    EditBox& InFavourBox() const { return *inFavour_; }
    EditBox& AgainstBox() const { return *against_; }
    Button& AskButton() const { return *ask_; }
    TransLabel& Explanation() const { return *explanation_; }
    TransLabel& Verdict() const { return *verdict_; }

    // How often the picture has been decoded successfully: at most once a window lifetime.
    int PictureDecodes() const { return background_.Decodes(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void CreateControls();

    std::span<const unsigned char> pictureData_;
    ScaledBackground background_;

    EditBox* inFavour_ = nullptr;
    EditBox* against_ = nullptr;
    Button* ask_ = nullptr;
    TransLabel* explanation_ = nullptr;
    TransLabel* verdict_ = nullptr;
};

}  // namespace lingxi
