#include "PressScene.h"

#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "Button.h"
#include "EditBox.h"
#include "EmbeddedAssets.h"
#include "ReadingBindings.h"
#include "TransLabel.h"

namespace lingxi::bench {

namespace {

// Paints whatever the press or repaint left pending, so that it is counted with it.
void PaintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

PressScene::PressScene() : window_(BackgroundPictureData()), filter_(window_) {
    BindReading(window_, random_, starter_);
    qApp->installEventFilter(&filter_);
    if (!window_.Open() || !QTest::qWaitForWindowExposed(&window_))
        throw std::runtime_error("the window did not come up");
    PaintPending();
}

PressScene::~PressScene() {
    qApp->removeEventFilter(&filter_);
}

void PressScene::PrepareVerdictPress() {
    // Draws the press's digits ahead on a copy of the generator's state and moves the clock on
    // until they differ.
    for (;;) {
        const std::uint32_t counter = SeedCounter;
        const std::uint32_t state = GeneratorState;
        random_.Reseed();
        const std::int32_t inFavour = random_.Draw(0, 9);
        const std::int32_t against = random_.Draw(0, 9);
        SeedCounter = counter;
        GeneratorState = state;
        if (inFavour != against) return;
        ++ticks_.value;
    }
}

void PressScene::Press() {
    window_.AskButton().onClicked();
    PaintPending();
}

void PressScene::RepaintWhole() {
    window_.repaint();
    PaintPending();
}

std::unique_ptr<QApplication> OffscreenApplication(int& argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace lingxi::bench
