/*
 * Paints one row of thumbnail tiles for the current list and handles its clicks, scrolling and
 * tool tips. first_ is the list index in the leftmost slot and focused_ the picture with the focus
 * frame. Every move of first_ from code goes through setFirstVisible, which clamps it and pushes
 * it into the scroll bar; dragging the bar writes first_ back through its valueChanged connection.
 * Painting walks the visible slots and lends the single ThumbnailPicture the painter for each tile
 * in turn, then adds the audio symbol, frames, check box and name.
 */
#include "PreviewStrip.h"

#include "MarkerBox.h"
#include "SettingColour.h"
#include "StripWindow.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureList.h"
#include "core/SettingsStore.h"
#include "imaging/caches/CacheCapacities.h"
#include "imaging/thumbnails/ThumbnailTile.h"
#include "jpeg/PictureDate.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace glimmora {

namespace {

const QString userSelectKey = QStringLiteral("UserSelect");
// The pen of the frames around tiles (0x00BBGGRR 0xC56A31).
const QColor framePen(0x31, 0x6A, 0xC5);
constexpr int scrollBarHeight = 16;
constexpr int nameTop = 82;
// The platform's tooltips end here.
constexpr int tooltipLength = 1023;

} // namespace

PreviewStrip::PreviewStrip(CurrentList current, PictureList& marked, SettingsStore& settings,
                           const FormatRegistry& formats, QWidget* parent)
    : QWidget(parent), current_(std::move(current)), marked_(marked), settings_(settings), formats_(formats) {
    picture_.setBox(QSize(StripWindow::tileWidth, StripWindow::tileHeight));
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    // Moving the bar sets first_ directly; updateScrollBar blocks this signal, so moves made in
    // code do not come back here.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        first_ = value;
        update();
    });
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFixedHeight(StripWindow::tileHeight + 3 * textHeight() + 3 + scrollBarHeight);
    // Must follow the scroll bar's creation, because refresh ends in updateScrollBar.
    refresh();
}

int PreviewStrip::textHeight() const { return fontMetrics().height(); }

int PreviewStrip::pictureCount() const { return current_().count(); }

bool PreviewStrip::markersShown() const { return settings_.getBool(userSelectKey, true); }

int PreviewStrip::visibleTiles() const { return StripWindow::visibleTiles(pictureCount(), width()); }

void PreviewStrip::showPicture(int index) {
    // The max keeps the upper bound at 0 for an empty list, so std::clamp never gets a high bound
    // below its low one; index 7 in an empty list gives 0.
    focused_ = std::clamp(index, 0, std::max(0, pictureCount() - 1));
    setFirstVisible(StripWindow::firstVisible(pictureCount(), visibleTiles(), focused_));
}

void PreviewStrip::refresh() {
    picture_.setCacheCapacity(previewCacheSize(settings_));
    picture_.setChecksAudio(settings_.getBool(QStringLiteral("PicturesWithAudio"), true));
    picture_.setHonoursOrientation(settings_.getBool(QStringLiteral("Orientation"), true));
    showPicture(current_().entries().currentIndex());
}

void PreviewStrip::setFirstVisible(int first) {
    first_ = std::clamp(first, 0, StripWindow::lastFirst(pictureCount(), visibleTiles()));
    updateScrollBar();
    update();
}

void PreviewStrip::updateScrollBar() {
    // Blocks valueChanged while the bar is adjusted, so setValue does not re-enter the lambda that
    // sets first_; the geometry is set here because every resize reaches this method through
    // showPicture.
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setGeometry(0, height() - scrollBarHeight, width(), scrollBarHeight);
    scrollBar_->setRange(0, StripWindow::lastFirst(pictureCount(), visibleTiles()));
    scrollBar_->setPageStep(std::max(1, visibleTiles()));
    scrollBar_->setValue(first_);
}

QRect PreviewStrip::tileRect(int slot) const {
    // Slot 0 starts at margin and each later slot one tileStep further right, so slot 2 starts at
    // margin + 2 * tileStep.
    return QRect(StripWindow::margin + slot * StripWindow::tileStep, StripWindow::margin, StripWindow::tileWidth,
                 StripWindow::tileHeight);
}

QRect PreviewStrip::markerBoxRect(int slot) const {
    const QRect tile = tileRect(slot);
    return QRect(tile.left() - 2, tile.top() + tile.height() - 11, markerBoxSide, markerBoxSide);
}

int PreviewStrip::tileAt(QPoint position) const {
    for (int slot = 0; slot < visibleTiles(); ++slot)
        if (tileRect(slot).contains(position))
            return first_ + slot;
    return -1;
}

int PreviewStrip::markerBoxAt(QPoint position) const {
    if (!markersShown())
        return -1;
    // Unlike tileAt this yields the slot, not the index; the caller adds first_ and checks the
    // result against the picture count.
    for (int slot = 0; slot < visibleTiles(); ++slot)
        if (markerBoxRect(slot).contains(position))
            return slot;
    return -1;
}

void PreviewStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), settingColour(settings_, QStringLiteral("BackgroundColor")));
    painter.setPen(settingColour(settings_, QStringLiteral("TextColor")));
    for (int slot = 0; slot < visibleTiles(); ++slot)
        paintTile(painter, slot);
    // The text pen set above is also what paintName uses; with no pictures the position line is
    // left out.
    if (pictureCount() > 0)
        paintPosition(painter);
}

void PreviewStrip::paintTile(QPainter& painter, int slot) {
    const int index = first_ + slot;
    const QString path = current_().entries().get(index);
    const QRect tile = tileRect(slot);
    painter.save();
    // The clip keeps the thumbnail inside its tile; the painter is lent to picture_ only for the
    // load and taken back before restore, so picture_ keeps no pointer to a painter that ends with
    // this paint event.
    painter.setClipRect(tile);
    picture_.setSurface(&painter);
    picture_.setOrigin(tile.topLeft());
    const bool loaded = picture_.load(path, formats_);
    picture_.setSurface(nullptr);
    painter.restore();
    // Only a loaded tile gets the audio symbol. QRect::bottomRight is inclusive, hence the -1: a
    // 16×16 symbol on a tile ending at (x, y) starts at (x - 15, y - 15).
    if (const QImage* symbol = loaded ? audioSymbol(picture_.audioMarker()) : nullptr)
        painter.drawImage(tile.bottomRight() - QPoint(symbol->width() - 1, symbol->height() - 1), *symbol);
    paintFrames(painter, slot, index);
    if (markersShown())
        paintMarkerBox(painter, markerBoxRect(slot).topLeft(), marked_.entries().contains(path));
    paintName(painter, slot, path);
}

void PreviewStrip::paintFrames(QPainter& painter, int slot, int index) {
    const QRect tile = tileRect(slot);
    painter.save();
    painter.setPen(framePen);
    painter.setBrush(Qt::NoBrush);
    // The current picture gets three rings and wins over the focus frame, which draws only the
    // outermost. A 1-pixel pen draws a QRect one pixel past right() and bottom(), so adjusted(-d,
    // -d, d - 1, d - 1) puts each ring d pixels outside the tile on every side.
    if (index == current_().entries().currentIndex()) {
        for (int distance = 1; distance <= 3; ++distance)
            painter.drawRect(tile.adjusted(-distance, -distance, distance - 1, distance - 1));
    } else if (index == focused_) {
        painter.drawRect(tile.adjusted(-3, -3, 2, 2));
    }
    painter.restore();
}

void PreviewStrip::paintName(QPainter& painter, int slot, const QString& path) {
    const QRect tile = tileRect(slot);
    const QRect band(tile.left() - 4, nameTop, StripWindow::tileStep, 2 * textHeight());
    // Two lines' worth of the name, broken anywhere: file names rarely have spaces to break at.
    const QString name =
        fontMetrics().elidedText(QFileInfo(path).fileName(), Qt::ElideRight, 2 * band.width() - 2 * fontMetrics().averageCharWidth());
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, name);
}

void PreviewStrip::paintPosition(QPainter& painter) {
    // The line below the two name lines; focused_ 4 in a list of 12 reads 5/12.
    const QRect line(0, nameTop + 2 * textHeight(), width(), textHeight());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QStringLiteral("%1/%2").arg(focused_ + 1).arg(pictureCount()));
}

// visibleTiles depends on the width, so a resize places the focused picture again, which also lays
// out the scroll bar again.
void PreviewStrip::resizeEvent(QResizeEvent*) { showPicture(focused_); }

void PreviewStrip::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // The check box overlaps the tile, so it is tested first, and the return after it keeps the
    // same click from choosing the tile; markerBoxAt also returns slots past the list's end, hence
    // the count check.
    const int boxSlot = markerBoxAt(position);
    if (boxSlot >= 0 && first_ + boxSlot < pictureCount()) {
        if (event->button() == Qt::RightButton) {
            emit markerMenuRequested(event->globalPosition().toPoint());
        } else if (event->button() == Qt::LeftButton) {
            toggleMarker(marked_, current_().entries().get(first_ + boxSlot));
            update();
            emit markersChanged();
        }
        return;
    }
    const int index = tileAt(position);
    if (index < 0)
        return;
    if (event->button() == Qt::RightButton) {
        emit tileMenuRequested(index, event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        focused_ = index;
        update();
        emit currentPictureChosen(index);
    }
}

void PreviewStrip::moveFocus(int index) {
    // An empty list returns early, since the clamp's upper bound would be -1.
    if (pictureCount() == 0)
        return;
    focused_ = std::clamp(index, 0, pictureCount() - 1);
    // Scrolls only as far as needed: with first_ 10 and 5 visible tiles, focus 17 makes 13 the
    // first, showing 13..17.
    if (focused_ < first_)
        setFirstVisible(focused_);
    else if (focused_ >= first_ + visibleTiles())
        setFirstVisible(focused_ - visibleTiles() + 1);
    update();
}

// setFirstVisible clamps, so overshooting stops at an end: first_ 3, 5 visible tiles and pages -1
// give -2, clamped to 0.
void PreviewStrip::scrollPages(int pages) { setFirstVisible(first_ + pages * visibleTiles()); }

bool PreviewStrip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Handled here and reported as done, so QWidget's own tool tip handling does not run.
        showTooltip(help->pos(), help->globalPos());
        return true;
    }
    if (event->type() == QEvent::Leave)
        tooltipIndex_ = -1;
    return QWidget::event(event);
}

void PreviewStrip::setShowRunning(bool running) {
    showRunning_ = running;
    if (running && tooltipIndex_ >= 0) {
        tooltipIndex_ = -1;
        QToolTip::hideText();
    }
}

void PreviewStrip::showTooltip(QPoint position, QPoint globalPosition) {
    const bool offered = !showRunning_ && settings_.getBool(QStringLiteral("PreviewTooltip"), true);
    const int index = offered ? tileAt(position) : -1;
    if (index < 0) {
        tooltipIndex_ = -1;
        QToolTip::hideText();
        return;
    }
    // The same tile with its tip still up is left alone, so the format lookup and file reads are
    // not repeated.
    if (index == tooltipIndex_ && QToolTip::isVisible())
        return;
    tooltipIndex_ = index;
    const QString path = current_().entries().get(index);
    const std::unique_ptr<PictureFormat> format = formats_.createFor(path);
    if (!format) {
        QToolTip::hideText();
        return;
    }
    const QFileInfo file(path);
    const QString information =
        format->informationText(path, file.size(), pictureDateTexts(file.lastModified()).shortText).left(tooltipLength);
    // Given the tile's rectangle, QToolTip hides the tip once the cursor leaves that tile.
    QToolTip::showText(globalPosition, information, this, tileRect(index - first_));
}

} // namespace glimmora
