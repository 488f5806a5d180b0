/*
 * Shows two pictures of the current list next to each other, taking their indexes from the hold's
 * shown() for the list. refresh() calls requestPicture() for each half. That starts a decode on
 * the view's single-thread pool, which paints the picture into a canvas the size of the half's box
 * and posts it back to the GUI thread. There receivePicture() keeps it only if no newer request
 * was made for that half. paintEvent() draws whatever has arrived along with the marker boxes, and
 * right clicks store their half in lastClicked_ for holdPicture() and isHoldChecked() to read
 * later.
 */
#include "SideBySideView.h"

#include "EmptyListMessage.h"
#include "MarkerBox.h"
#include "SettingColour.h"

#include "core/SettingsStore.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

namespace glimmora {

namespace {

using Half = SideBySideHold::Half;
// Left comes first, then Right. Half values also index halves_ and count half widths in
// pictureBox().
constexpr std::array<Half, 2> bothHalves{SideBySideHold::Left, SideBySideHold::Right};

} // namespace

SideBySideView::SideBySideView(CurrentList current, PictureList& marked, SettingsStore& settings,
                               const FormatRegistry& formats, PictureObserverTable* observers, QWidget* parent)
    : ContentScreen(parent), PictureObserver(observers), current_(std::move(current)), marked_(marked), settings_(settings),
      formats_(formats) {
    // One decode at a time, so that each half's picture is used by one thread only.
    decoder_.setMaxThreadCount(1);
    // Each half's picture is given the stopping_ flag, which the destructor sets so that a load
    // under way can give up early.
    for (HalfPicture& half : halves_)
        half.picture.setAbortFlag(&stopping_);
    // A click on a picture brings the keys here from the folder tree.
    setFocusPolicy(Qt::ClickFocus);
}

// The order matters: the flag stops the running load, clear() drops decodes not yet started, and
// waitForDone() blocks until the running one returns, so no task touches halves_ after this.
SideBySideView::~SideBySideView() {
    stopping_ = true;
    decoder_.clear();
    decoder_.waitForDone();
}

void SideBySideView::activate(quint64) { refresh(); }

void SideBySideView::setEmptyListMessage(const QString& text, Qt::Alignment alignment) {
    emptyText_ = text;
    emptyAlignment_ = alignment;
    update();
}

void SideBySideView::showPicture(int) { refresh(); }

void SideBySideView::stepTo(PictureStep step) {
    const int count = current_().count();
    // With an empty list or no step nothing happens. Otherwise the index is only proposed, and the
    // window's answer comes back through showPicture().
    if (step != PictureStep::None && count > 0)
        emit currentPictureChosen(steppedIndex(step, current_().entries().currentIndex(), count));
}

// The keys step through the list as through whole pictures; the held picture keeps its half.
bool SideBySideView::handleKey(QKeyEvent* event) {
    // Shortcuts with Ctrl or Alt go on to the window.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const PictureStep step = wholePictureStep(event->key());
    stepTo(step);
    return step != PictureStep::None;
}

// Away from the user the wheel goes back, towards the user on.
bool SideBySideView::handleWheel(QWheelEvent* event) {
    // The accumulator turns angle deltas into whole notches, and each notch is one step, so -2
    // notches step on twice. The wheel is taken even when nothing moved.
    const int notches = wheelNotches_.add(event->angleDelta().y());
    for (int notch = 0; notch < std::abs(notches); ++notch)
        stepTo(notches > 0 ? PictureStep::Previous : PictureStep::Next);
    return true;
}

bool SideBySideView::markersShown() const { return settings_.getBool(QStringLiteral("UserSelect"), true); }

QRect SideBySideView::pictureBox(Half half) const {
    // For a width of 800 and a height of 600, the right half's box is 392 by 580 at (404, 4): 4
    // pixels inside each side, with the strip below left for the marker box.
    const int halfWidth = width() / 2;
    return QRect(half * halfWidth + 4, 4, halfWidth - 8, height() - 20);
}

QRect SideBySideView::markerBoxRect(Half half) const {
    return QRect(half * (width() / 2) + 4, height() - 18, markerBoxSide, markerBoxSide);
}

Half SideBySideView::halfAt(QPoint position) const {
    // A point exactly on the middle belongs to the right half.
    return position.x() < width() / 2 ? SideBySideHold::Left : SideBySideHold::Right;
}

// The image is null until the decode arrives, and again after the half is cleared for a new
// request.
bool SideBySideView::hasPicture(Half half) const { return !halves_[half].image.isNull(); }

PathArray SideBySideView::shownPictures() const {
    PathArray pictures;
    const SideBySideHold::Shown indexes = shown();
    // Halves without a picture (index below 0) add nothing, so the array holds zero, one or two
    // paths.
    for (Half half : bothHalves)
        if (indexes.at(half) >= 0)
            pictures.add(current_().entries().get(indexes.at(half)));
    return pictures;
}

void SideBySideView::refresh() {
    // A held picture no longer in the list is released before the halves are worked out, so
    // shown() below no longer counts it.
    if (hold_.releaseIfGone(current_().entries()))
        update();
    const SideBySideHold::Shown indexes = shown();
    for (Half half : bothHalves)
        requestPicture(half, indexes.at(half) >= 0 ? current_().entries().get(indexes.at(half)) : QString());
    update();
}

void SideBySideView::requestPicture(Half half, const QString& path) {
    HalfPicture& target = halves_[half];
    const QSize box = pictureBox(half).size();
    // Nothing is done when the half already shows this path at this size. While a decode for it is
    // pending (null image) it is asked for again, and the older result is then dropped by its
    // request number.
    if (target.path == path && target.box == box && !target.image.isNull())
        return;
    target.path = path;
    target.box = box;
    target.image = QImage();
    // Every change bumps the number, so receivePicture() can tell the latest decode from earlier
    // ones.
    const int request = ++target.request;
    // A blank half, or a box with no area as in a tiny widget, stays empty with no decode.
    if (path.isEmpty() || box.isEmpty())
        return;
    // The settings are read here on the GUI thread and copied into the task, so the decoding
    // thread never reads settings_.
    const QRgb background = pictureBackground(settings_).rgb();
    const bool honoursOrientation = settings_.getBool(QStringLiteral("Orientation"), true);
    // The task touches only its half's picture, formats_ and its own copies. With one thread in
    // the pool, two decodes never overlap.
    decoder_.start([this, half, request, path, box, background, honoursOrientation] {
        ViewPicture& picture = halves_[half].picture;
        QImage canvas(box, QImage::Format_RGB32);
        canvas.fill(background);
        QPainter painter(&canvas);
        picture.setBox(box);
        picture.setBackground(background);
        picture.setHonoursOrientation(honoursOrientation);
        picture.setOrigin(QPoint(0, 0));
        picture.setSurface(&painter);
        picture.load(path, formats_);
        // The surface is taken away before the painter ends, so the picture keeps no pointer to a
        // painter that is gone.
        picture.setSurface(nullptr);
        painter.end();
        // The call is queued to this object's thread, and the canvas travels by value with the
        // half and request it was made for.
        QMetaObject::invokeMethod(
            this, [this, half, request, canvas] { receivePicture(half, request, canvas); }, Qt::QueuedConnection);
    });
}

void SideBySideView::receivePicture(Half half, int request, const QImage& image) {
    // A picture asked for before the halves last changed is no longer wanted.
    if (request != halves_[half].request)
        return;
    halves_[half].image = image;
    // Only the half's box is repainted.
    update(pictureBox(half));
}

void SideBySideView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (current_().count() == 0) {
        paintEmptyList(painter, rect(), emptyText_, emptyAlignment_, settingColour(settings_, QStringLiteral("BackgroundColor")),
                       settingColour(settings_, QStringLiteral("TextColor")));
        return;
    }
    // Each half's canvas was filled with this same background, so the halves blend into the fill
    // around them.
    painter.fillRect(rect(), pictureBackground(settings_));
    const SideBySideHold::Shown indexes = shown();
    for (Half half : bothHalves) {
        if (indexes.at(half) < 0)
            continue;
        // A half whose decode has not arrived shows only the background, but its marker box is
        // still drawn.
        if (hasPicture(half))
            painter.drawImage(pictureBox(half).topLeft(), halves_[half].image);
        if (markersShown())
            paintMarkerBox(painter, markerBoxRect(half).topLeft(),
                           marked_.entries().contains(current_().entries().get(indexes.at(half))));
    }
}

// A new size changes the boxes, so requestPicture() decodes both halves again at the new size.
void SideBySideView::resizeEvent(QResizeEvent*) { refresh(); }

void SideBySideView::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    const Half half = halfAt(position);
    const int index = shown().at(half);
    // A click on a half with no picture is ignored.
    if (index < 0)
        return;
    const QString path = current_().entries().get(index);
    const QPoint globalPosition = event->globalPosition().toPoint();
    const bool onMarkerBox = markersShown() && markerBoxRect(half).contains(position);
    // A left click on the marker box toggles the picture's mark. Other left clicks do nothing.
    if (event->button() == Qt::LeftButton && onMarkerBox) {
        toggleMarker(marked_, path);
        update();
        emit markersChanged();
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    // The half is stored for holdPicture() and isHoldChecked(), which run after the menu this
    // click opens.
    lastClicked_ = half;
    if (onMarkerBox) {
        emit markerMenuRequested(globalPosition);
    } else if (hold_.isHeld(path)) {
        // The held picture is made current before its menu opens, so the menu's commands work on
        // it.
        emit currentPictureChosen(index);
        emit pictureMenuRequested(globalPosition);
    } else {
        emit holdMenuRequested(globalPosition);
    }
}

bool SideBySideView::isHoldChecked() const {
    const int index = shown().at(lastClicked_);
    return index >= 0 && hold_.isHeld(current_().entries().get(index));
}

void SideBySideView::holdPicture() {
    const int index = shown().at(lastClicked_);
    // Nothing happens when the last right-clicked half is empty or the list is too short to hold a
    // picture.
    if (index < 0 || !canHold())
        return;
    // When toggle() reports true the picture becomes current. The halves change either way, hence
    // the refresh.
    if (hold_.toggle(lastClicked_, current_().entries().get(index)))
        emit currentPictureChosen(index);
    refresh();
}

void SideBySideView::reloadAll() {
    // Clearing the images defeats the early return in requestPicture(), so refresh() decodes both
    // halves again.
    for (HalfPicture& half : halves_)
        half.image = QImage();
    refresh();
}

void SideBySideView::pictureChanged(const QString& path, quint32) {
    for (HalfPicture& half : halves_)
        if (half.path == path)
            half.image = QImage();
    refresh();
}

void SideBySideView::pictureRemoved(const QString&, int) { refresh(); }

void SideBySideView::pictureAdded(const QString&, int) { refresh(); }

void SideBySideView::pictureRenamed(const QString& oldPath, const QString& newPath, bool) {
    // The hold learns the new path first. Otherwise refresh() would find the old held path gone
    // from the list and release it.
    hold_.rename(oldPath, newPath);
    refresh();
}

} // namespace glimmora
