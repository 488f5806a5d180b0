/*
 * Shows a picture in a frameless tool window that grows out of a tile, driven by a timer that
 * steps LargePreviewGrowth. Wait ticks do nothing. The load tick reads the picture into loaded_.
 * Each grow tick scales loaded_ to the growth's current size into shown_, and places the window
 * with largePreviewPlace around the anchor inside the visible area. hidePreview clears everything,
 * and emits previewHidden only when something was shown or pending. grown is emitted when the
 * growth ends or no place fits.
 */
#include "LargePreviewWindow.h"

#include "imaging/pixels/PixelImageConversion.h"

#include <QPainter>

namespace glimmora {

// The parent is the list's top-level window, so the tool window stays above it; without a list it
// has no parent.
LargePreviewWindow::LargePreviewWindow(const FormatRegistry& formats, QWidget* list)
    : QWidget(list ? list->window() : nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      formats_(formats)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window opens over the pointer: the pointer stays with the tile beneath, so that the
    // list still sees it resting there, moving off or pressing.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    timer_.setInterval(LargePreviewGrowth::tickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &LargePreviewWindow::tick);
}

void LargePreviewWindow::showPreview(const QString& path, QPoint anchor, const QRect& visibleArea)
{
    // The window is hidden first, so the previous picture does not stay at its old place while the
    // new one waits for its load tick.
    hide();
    path_ = path;
    anchor_ = anchor;
    visibleArea_ = visibleArea;
    growth_.restart();
    loaded_ = {};
    shown_ = {};
    timer_.start();
}

void LargePreviewWindow::hidePreview()
{
    // This is read before the timer stops and the window hides, so a call with nothing shown or
    // pending emits nothing.
    const bool wasShown = isVisible() || timer_.isActive();
    timer_.stop();
    growth_.restart();
    hide();
    loaded_ = {};
    shown_ = {};
    if (wasShown)
        emit previewHidden();
}

void LargePreviewWindow::tick()
{
    switch (growth_.tick()) {
    case LargePreviewGrowth::Step::Wait:
        return;
    case LargePreviewGrowth::Step::Load:
        // A picture that cannot be loaded, or that growth_.begin refuses, ends the preview; the
        // timer is still active here, so previewHidden is emitted.
        if (!load())
            hidePreview();
        return;
    case LargePreviewGrowth::Step::Grow:
        grow();
        return;
    }
}

bool LargePreviewWindow::load()
{
    if (!picture_.load(path_, formats_))
        return false;
    loaded_ = toQImage(picture_.pixels());
    return !loaded_.isNull() && growth_.begin(loaded_.size());
}

void LargePreviewWindow::grow()
{
    const QSize size = growth_.shownSize();
    const std::optional<QRect> place = largePreviewPlace(size, anchor_, visibleArea_);
    // With no place for this size, growth stops where it is and the window keeps its last
    // geometry.
    if (!place) {
        timer_.stop();
        emit grown();
        return;
    }
    // The full size reuses the loaded image; smaller steps are scaled to the exact size the growth
    // gives, so the aspect ratio is not forced.
    shown_ = size == loaded_.size() ? loaded_ : loaded_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setGeometry(*place);
    update();
    show();
    if (!growth_.isGrowing()) {
        timer_.stop();
        emit grown();
    }
}

void LargePreviewWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // shown_ already has the window's size, so it is drawn at the origin without scaling.
    painter.drawImage(QPoint(0, 0), shown_);
}

} // namespace glimmora
