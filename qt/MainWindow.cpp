#include "MainWindow.h"

#include <array>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "Button.h"
#include "ControlLayout.h"
#include "ControlSettings.h"
#include "CursorReader.h"
#include "EditBox.h"
#include "EmbeddedAssets.h"
#include "FontDescription.h"
#include "GbkCodec.h"
#include "IconReader.h"
#include "MainWindowAccessible.h"
#include "Messages.h"
#include "TransLabel.h"

namespace lingxi {

namespace {

constexpr Qt::WindowFlags DialogFrameWithCloseButton =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

constexpr Qt::KeyboardModifiers CountedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The label's ModifierKeys: 1 Ctrl, 2 Shift, 4 Alt.
std::int32_t ModifierKeys(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ControlModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ShiftModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The window system shows a cursor's picture pixel for pixel, so on a scaled screen the
// picture is enlarged, smoothly, by the screen's scale, and its hotspot with it.
QCursor ScaledFor(const QWidget& widget, const QCursor& cursor) {
    const qreal scale = widget.devicePixelRatioF();
    if (scale <= 1) return cursor;
    const QPixmap picture = cursor.pixmap();
    QPixmap enlarged =
        picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    enlarged.setDevicePixelRatio(scale);
    const QPoint hotspot = cursor.hotSpot() * scale;
    return QCursor(enlarged, hotspot.x(), hotspot.y());
}

void SetCursorFrom(QWidget& widget, std::span<const unsigned char> data) {
    // A cursor that cannot be read leaves the standard arrow.
    if (std::optional<QCursor> cursor = ReadCursor(data))
        widget.setCursor(ScaledFor(widget, *cursor));
}

}  // namespace

MainWindow::MainWindow(std::span<const unsigned char> picture)
    : QWidget(nullptr, DialogFrameWithCloseButton), pictureData_(picture) {
    RegisterMainWindowAccessible();
    setObjectName(QStringLiteral("窗口"));
    setWindowTitle(FromGbk(WindowTitleBytes));
    setFixedSize(ClientWidth, ClientHeight);
    // The picture covers every pixel, or the face colour does: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowIcon(ReadIcon(ProgramIconData()));
    background_.Prepare(pictureData_, ScaleOfPixelRatio(devicePixelRatioF()));
    CreateControls();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
    // Created in layout order, each on top of the one before.
    inFavour_ = new EditBox(DigitBoxSettings(Red, Green, FontDescription::BoldWeight), this);
    against_ = new EditBox(DigitBoxSettings(Green, Red, FontDescription::NormalWeight), this);
    ask_ = new Button(FromGbk(AskCaptionBytes), this);
    explanation_ = new TransLabel(LabelSettings(ExplanationBytes), this);
    verdict_ = new TransLabel(LabelSettings(""), this);

    const std::array<QWidget*, ControlLayout.size()> created = {inFavour_, against_, ask_,
                                                                explanation_, verdict_};
    for (std::size_t i = 0; i < created.size(); ++i) {
        const std::string_view name = ControlLayout[i].name;
        created[i]->setObjectName(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        const ControlPlace& place = ControlLayout[i];
        created[i]->setGeometry(QRect(place.left, place.top, place.width, place.height));
    }

    // Screen readers name the boxes by what the explanation says their digits mean.
    inFavour_->NameForScreenReaders(QStringLiteral("应该指数"));
    against_->NameForScreenReaders(QStringLiteral("不应该指数"));
    SetCursorFrom(*ask_, AskCursorData());
    SetCursorFrom(*explanation_, ExplanationCursorData());
    SetCursorFrom(*verdict_, VerdictCursorData());
}

bool MainWindow::Open() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    // Centred on the primary screen, which need not start at the desktop's origin.
    const QRect full = screen->geometry();
    const ScreenPlace centred = CentredPlace(full.width(), full.height());
    move(full.topLeft() + QPoint(centred.left, centred.top));
    ask_->setFocus(Qt::ActiveWindowFocusReason);
    show();
    activateWindow();
    return windowHandle() != nullptr && isVisible();
}

bool MainWindow::PreprocessInput(QWidget& target, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            if (!target.isEnabled()) return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & CountedModifiers;
            // Tab reaches only the ask button, whichever way it goes.
            if ((key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) ||
                (key->key() == Qt::Key_Backtab && modifiers == Qt::ShiftModifier)) {
                ask_->setFocus(Qt::TabFocusReason);
                return true;
            }
            if ((key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) ||
                (key->key() == Qt::Key_F4 && modifiers == Qt::AltModifier)) {
                close();
                return true;
            }
            // Enter presses no button: the ask button is no default button.
            return !isVisible();
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            auto* label = dynamic_cast<TransLabel*>(&target);
            if (label != nullptr && mouse->button() == Qt::LeftButton && label->leftPressed) {
                const QPoint at = mouse->position().toPoint();
                const std::optional<bool> goOn = label->leftPressed(
                    at.x() & 0xFFFF, at.y() & 0xFFFF, ModifierKeys(mouse->modifiers()));
                if (goOn == false) return true;
            }
            return !isVisible();
        }
        default:
            return false;
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    const QRect box = event->region().boundingRect();
    if (box.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    const QPixmap* picture = background_.At(pictureData_, ScaleOfPixelRatio(ratio));
    QPainter painter(this);
    if (picture == nullptr) {
        painter.fillRect(box, palette().color(QPalette::Button));
        return;
    }
    // Tiled from the top-left corner in the picture's scaled size, counted in the screen's own
    // pixels, so each tile is copied pixel for pixel; only the tiles that meet the area are drawn.
    const QSize tile = picture->size();
    const QRectF area(box);
    for (int y = 0; y < height() * ratio; y += tile.height()) {
        for (int x = 0; x < width() * ratio; x += tile.width()) {
            const QRectF placed(x / ratio, y / ratio, tile.width() / ratio, tile.height() / ratio);
            if (placed.intersects(area)) painter.drawPixmap(placed.topLeft(), *picture);
        }
    }
}

}  // namespace lingxi
