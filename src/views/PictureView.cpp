/*
 * Shows the current picture as a widget. It asks the loader for the fitted picture and, while
 * zoomed, for the zoomed one. A result is accepted only when it equals the request built from the
 * present path, size and modes, so stale results drop out. Each accepted result, scroll, zoom step
 * or panorama tick ends in composeFrame. That call paints the picture or its error, the overlays
 * and the wait box into frame_, then starts a transition or shows the frame at once.
 * setDrawnOffset keeps the offset clamped, and the scroll bars follow it.
 */
#include "PictureView.h"

#include "PictureOverlays.h"
#include "PictureScrolling.h"
#include "SettingColour.h"
#include "ShowSettings.h"

#include "core/MessageFormat.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/caches/CacheCapacities.h"
#include "imaging/caches/ViewPictureSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace glimmora {

namespace {

constexpr int errorReadingPicture = 32885;
constexpr int waitBoxMargin = 12;
// The marker check box that picture-only mode draws at the lower left corner.
constexpr int checkBoxLeft = 13;
constexpr int checkBoxRight = 27;
constexpr int checkBoxTopAboveBottom = 39;
constexpr int checkBoxBottomAboveBottom = 26;

QImage emptyFrame(QSize size, QColor background)
{
    // Never smaller than one pixel each way, so a view not yet sized still gets a usable image.
    QImage frame(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    frame.fill(background);
    return frame;
}

// Where a picture smaller than the view stands centred and a larger one starts at its beginning.
QPoint startingOffset(QSize picture, QSize view)
{
    // A view of 800×600 and a picture of 400×300 give (200, 150); a side at least as large as the
    // view gives 0.
    return QPoint(std::max(0, (view.width() - picture.width()) / 2), std::max(0, (view.height() - picture.height()) / 2));
}

} // namespace

PictureView::PictureView(SettingsStore& settings, const FormatRegistry& formats, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      loader_(new PictureLoader(formats, pictureCacheSize(settings), this)),
      random_(RandomSource::unpredictable()),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this))
{
    // paintEvent covers the whole widget with the frame, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the picture brings the keys here from the folder tree.
    setFocusPolicy(Qt::ClickFocus);
    // Read before any load, so that the first request already uses the picture settings.
    readPictureSettings();
    connect(loader_, &PictureLoader::loaded, this, &PictureView::pictureLoaded);
    connect(loader_, &PictureLoader::decodingStarted, this, &PictureView::decodingStarted);
    connect(loader_, &PictureLoader::prefetched, this,
            [this](const PictureRequest& request) { emit nextPicturePrefetched(request.path); });
    connect(&transition_, &TransitionPlayer::screenChanged, this, qOverload<>(&QWidget::update));
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setSingleStep(scrollLineStep);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // updateScrollBars sets the bars' values itself. Without this guard, each such change
            // would count as a user scroll, stopping the panorama and emitting userScrolled.
            if (updatingScrollBars_)
                return;
            // A bar's value is how far the picture is scrolled, so the offset is its negative.
            setDrawnOffset(QPoint(-horizontal_->value(), -vertical_->value()));
            if (panorama_)
                panorama_->stop();
            emit userScrolled();
            composeFrame();
        });
    }
    panoramaTimer_.setInterval(PanoramaScroll::tickMilliseconds);
    connect(&panoramaTimer_, &QTimer::timeout, this, &PictureView::panoramaTick);
    frame_ = emptyFrame(size(), background());
}

void PictureView::showPicture(const QString& path, const QString& nextPath)
{
    nextPath_ = nextPath;
    // A path already on screen only takes the new nextPath_.
    if (path == path_ && isPictureThere())
        return;
    path_ = path;
    // The old picture stays until the new one is there, so that the transition starts from it.
    zoomedImage_ = {};
    zoomOverview_ = {};
    panorama_.reset();
    panoramaTimer_.stop();
    if (path.isEmpty()) {
        fitted_.reset();
        composeFrame();
        return;
    }
    loader_->requestShow(fittedRequest(path));
    if (zoomed_)
        loader_->requestShow(zoomedRequest());
}

void PictureView::clear() { showPicture({}, {}); }

void PictureView::reload()
{
    // Clearing path_ first defeats the same-path check in showPicture, so the load is requested
    // again.
    const QString shown = std::exchange(path_, QString());
    showPicture(shown, nextPath_);
}

void PictureView::setPictureOnly(bool on)
{
    if (pictureOnly_ == on)
        return;
    pictureOnly_ = on;
    transition_.finish();
    if (!on) {
        panorama_.reset();
        panoramaTimer_.stop();
    }
    // Panorama mode follows picture only: the picture is loaded again for it.
    if (!path_.isEmpty())
        loader_->requestShow(fittedRequest(path_));
    composeFrame();
}

void PictureView::setInformationMode(int exifInfoInPicture)
{
    informationMode_ = exifInfoInPicture;
    composeFrame();
}

void PictureView::setCommentSource(CommentSource source)
{
    loader_->setCommentSource(std::move(source));
    // Reloaded so that the shown picture's comment band comes from the new source.
    reload();
}

void PictureView::readPictureSettings() { loader_->setPictureSettings(ViewPictureSettings::read(settings_)); }

PictureRequest PictureView::fittedRequest(const QString& path) const
{
    const ShowSettings show = ShowSettings::read(settings_);
    // The view's size and the panorama flag are part of the request. Because results are compared
    // with ==, a resize or a mode change makes older results stale.
    return PictureRequest{PictureKind::Fitted, path, size(), {}, pictureOnly_ && show.panoramaAutoScroll};
}

PictureRequest PictureView::zoomedRequest() const
{
    // A zoomed load has no box. Its scale follows the zoom level, so each level is a request of
    // its own.
    return PictureRequest{PictureKind::Zoomed, path_, {0, 0}, zoomScale(zoom_.level), false};
}

bool PictureView::isCached(const QString& path) const { return loader_->isCached(fittedRequest(path)); }

QSize PictureView::fullPictureSize() const { return fitted_ ? fitted_->fullSize : QSize(); }

void PictureView::pictureLoaded(const LoadedPicture& picture)
{
    if (picture.request.kind == PictureKind::Zoomed)
        zoomedPictureLoaded(picture);
    else
        fittedPictureLoaded(picture);
}

void PictureView::fittedPictureLoaded(const LoadedPicture& picture)
{
    // A result for another path, size or mode is dropped.
    if (picture.request != fittedRequest(path_))
        return;
    waiting_ = false;
    unsetCursor();
    // Only a change of path counts as a new picture for a transition. The same picture loaded
    // again after a resize or a mode change does not.
    const bool replacesPicture = !fitted_ || fitted_->request.path != picture.request.path;
    fitted_ = picture;
    fittedOffset_ = startingOffset(picture.image.size(), size());
    composeFrame(replacesPicture);
    startPanoramaScroll();
    emit pictureShown(path_);
    // The next picture's prefetch goes out only once the shown one is there, and not when the next
    // path is the shown file.
    if (!nextPath_.isEmpty() && nextPath_ != path_)
        loader_->requestPrefetch(fittedRequest(nextPath_));
}

void PictureView::zoomedPictureLoaded(const LoadedPicture& picture)
{
    // Dropped when zoom was left, or the level changed, after the request.
    if (!zoomed_ || picture.request != zoomedRequest())
        return;
    waiting_ = false;
    unsetCursor();
    zoomedImage_ = picture.image;
    zoomFullSize_ = picture.fullSize;
    zoomOverview_ = picture.overview;
    // Setting the kept offset again clamps it to the new picture's size and brings the scroll bars
    // in line.
    setDrawnOffset(zoom_.offset);
    composeFrame();
}

void PictureView::decodingStarted(const PictureRequest& request)
{
    // Only a decode for a picture wanted now puts up the wait box.
    const bool wanted = request == fittedRequest(path_) || (zoomed_ && request == zoomedRequest());
    if (!wanted)
        return;
    waiting_ = true;
    setCursor(Qt::WaitCursor);
    // The frame shown stays, with the wait box over it, until the picture comes.
    transition_.finish();
    // The box is painted straight onto the shown frame. waiting_ makes each later composeFrame
    // paint it again until a result clears the flag.
    paintWaitBox(frame_);
    update();
}

const QString& PictureView::informationText() const
{
    static const QString none;
    // Mode 1 gives the date text and mode 2 the information text; any other mode, or no picture,
    // gives an empty text.
    if (!fitted_ || (informationMode_ != 1 && informationMode_ != 2))
        return none;
    return informationMode_ == 1 ? fitted_->dateText : fitted_->informationText;
}

void PictureView::setZoomMode(bool on)
{
    if (zoomed_ == on)
        return;
    zoomed_ = on;
    zoomedImage_ = {};
    zoomOverview_ = {};
    panorama_.reset();
    panoramaTimer_.stop();
    if (on) {
        // Zoom starts at the lowest level, placed by startingOffset for the zoomed size that the
        // full picture's size gives at that level.
        zoom_ = ZoomPosition{minimumZoomLevel, {}};
        zoom_.offset = startingOffset(zoomedSize(fullPictureSize(), zoom_.level), size());
        if (!path_.isEmpty())
            loader_->requestShow(zoomedRequest());
    }
    composeFrame();
}

void PictureView::zoomIn()
{
    if (!zoomed_ || zoom_.level >= maximumZoomLevel)
        return;
    // The offset is clamped to the new zoomed size. No frame is composed here; that happens when
    // the picture of the new level arrives.
    zoom_ = zoomedIn(zoom_, fullPictureSize(), size());
    zoom_.offset = clampedPictureOffset(zoom_.offset, zoomedSize(fullPictureSize(), zoom_.level), size());
    loader_->requestShow(zoomedRequest());
}

void PictureView::zoomOut()
{
    if (!zoomed_ || zoom_.level <= minimumZoomLevel)
        return;
    zoom_ = zoomedOut(zoom_, fullPictureSize(), size());
    zoom_.offset = clampedPictureOffset(zoom_.offset, zoomedSize(fullPictureSize(), zoom_.level), size());
    loader_->requestShow(zoomedRequest());
}

void PictureView::moveZoom(ZoomMove move)
{
    if (!zoomed_ || zoomedImage_.isNull())
        return;
    setDrawnOffset(movedZoomOffset(zoom_.offset, move));
    composeFrame();
}

const QImage& PictureView::drawnPicture() const
{
    // The result is returned by reference, so the empty case needs an image that outlives the
    // call.
    static const QImage none;
    if (zoomed_)
        return zoomedImage_;
    return fitted_ ? fitted_->image : none;
}

QPoint PictureView::drawnOffset() const { return zoomed_ ? zoom_.offset : fittedOffset_; }

void PictureView::setDrawnOffset(QPoint offset)
{
    // Clamped against the picture drawn now, then stored in the zoom offset or the fitted offset,
    // whichever is in use.
    const QPoint kept = clampedPictureOffset(offset, drawnPicture().size(), size());
    (zoomed_ ? zoom_.offset : fittedOffset_) = kept;
    updateScrollBars();
}

void PictureView::scrollBy(QPoint movement)
{
    setDrawnOffset(drawnOffset() + movement);
    composeFrame();
}

QColor PictureView::background() const
{
    return settingColour(settings_, pictureOnly_ ? QStringLiteral("BackgroundColorFullScreen")
                                                 : QStringLiteral("BackgroundColor"));
}

void PictureView::composeFrame(bool newPicture)
{
    // Taken before frame_ is replaced. During a transition it is the transition's current screen,
    // so a new transition starts from what is seen.
    const QImage previous = shownFrame();
    frame_ = emptyFrame(size(), background());
    // A fitted picture with a null image could not be read, so the error text takes the picture's
    // place.
    if (fitted_ && fitted_->image.isNull())
        paintError(frame_);
    else
        paintPicture(frame_);
    paintOverlays(frame_);
    if (waiting_)
        paintWaitBox(frame_);
    // A transition runs only for a new picture, only when startsTransition holds, and only when
    // the settings' mask yields an effect; otherwise frame_ is shown at once.
    if (newPicture && startsTransition(previous)) {
        const ShowSettings show = ShowSettings::read(settings_);
        if (const std::optional<TransitionEffect> effect = chooseTransition(show.transitionsMask, random_)) {
            transition_.start(previous, frame_, transitionSteps(*effect, frame_.size(), show.transitionsDelay, random_));
            return;
        }
    }
    transition_.finish();
    update();
}

bool PictureView::startsTransition(const QImage& previous) const
{
    // Equal sizes keep a resize from blending two frames of different sizes.
    return pictureOnly_ && !zoomed_ && previous.size() == frame_.size() && ShowSettings::read(settings_).transitions;
}

void PictureView::paintPicture(QImage& frame) const
{
    const QImage& picture = drawnPicture();
    if (picture.isNull())
        return;
    QPainter painter(&frame);
    painter.drawImage(drawnOffset(), picture);
    if (zoomed_)
        drawZoomOverview(painter, zoomOverview_, zoomFullSize_, zoom_, size());
}

void PictureView::paintError(QImage& frame) const
{
    QPainter painter(&frame);
    // The background's colour with each channel inverted, so that the text stands out from it.
    painter.setPen(QColor::fromRgb(~background().rgb() & 0xFFFFFF));
    painter.setFont(QApplication::font());
    painter.drawText(frame.rect(), Qt::AlignHCenter | Qt::TextWordWrap,
                     formatMessage(text(errorReadingPicture), {path_}));
}

void PictureView::paintWaitBox(QImage& frame) const
{
    const QString name = QFileInfo(path_).fileName();
    const QFontMetrics metrics(QApplication::font());
    // The box is the file name's width and the font's height, grown by 12 pixels on every side and
    // centred in the frame.
    QRect box(QPoint(), QSize(metrics.horizontalAdvance(name), metrics.height()).grownBy(
                            QMargins(waitBoxMargin, waitBoxMargin, waitBoxMargin, waitBoxMargin)));
    box.moveCenter(frame.rect().center());
    QPainter painter(&frame);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box, Qt::AlignCenter, name);
}

void PictureView::paintOverlays(QImage& frame) const
{
    if (!fitted_ || fitted_->image.isNull())
        return;
    const QColor textColour = settingColour(settings_, QStringLiteral("TextColor"));
    drawInformationBox(frame, informationText(), QApplication::font(), textColour);
    // Outside picture only, the band always shows; in picture only the setting decides, and the
    // band shows when the setting is unset.
    const bool bandShown = !pictureOnly_ || settings_.getBool(QStringLiteral("PicturetextInFullscreen"), true);
    if (bandShown)
        drawCommentBand(frame, fitted_->commentText, QApplication::font(), textColour);
}

void PictureView::updateScrollBars()
{
    const QSize overflow = scrollOverflow(drawnPicture().size(), size());
    const QPoint offset = drawnOffset();
    // The guard stays set across all of the bars' changes below, so none of them counts as a user
    // scroll.
    updatingScrollBars_ = true;
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    horizontal_->setRange(0, overflow.width());
    horizontal_->setPageStep(width());
    // A picture 1000 wide in a view 600 wide gives the range 0 to 400, and an offset of −150 gives
    // the value 150.
    horizontal_->setValue(overflow.width() > 0 ? -offset.x() : 0);
    horizontal_->setGeometry(0, height() - thickness, width() - (overflow.height() > 0 ? thickness : 0), thickness);
    horizontal_->setVisible(overflow.width() > 0);
    vertical_->setRange(0, overflow.height());
    vertical_->setPageStep(height());
    vertical_->setValue(overflow.height() > 0 ? -offset.y() : 0);
    vertical_->setGeometry(width() - thickness, 0, thickness, height() - (overflow.width() > 0 ? thickness : 0));
    vertical_->setVisible(overflow.height() > 0);
    updatingScrollBars_ = false;
}

void PictureView::startPanoramaScroll()
{
    const ShowSettings show = ShowSettings::read(settings_);
    // Every early return still updates the scroll bars, since a new fitted picture may change
    // their ranges.
    if (!pictureOnly_ || zoomed_ || !show.panoramaAutoScroll || !fitted_ || fitted_->image.isNull())
        return updateScrollBars();
    const QSize overflow = scrollOverflow(fitted_->image.size(), size());
    if (overflow.width() == 0 && overflow.height() == 0)
        return updateScrollBars();
    panorama_.emplace(fitted_->image.size(), size(), show.panoramaAutoScrollSpeed);
    updateScrollBars();
    if (panorama_->isRunning())
        panoramaTimer_.start();
}

void PictureView::panoramaTick()
{
    if (!panorama_ || !panorama_->tick()) {
        panoramaTimer_.stop();
        return;
    }
    QPoint offset = fittedOffset_;
    (panorama_->direction() == Qt::Horizontal ? offset.rx() : offset.ry()) = -panorama_->position();
    setDrawnOffset(offset);
    composeFrame();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, shownFrame());
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    transition_.finish();
    // The fitted picture is requested again for the new box, and the zoom offset is clamped to the
    // new view.
    if (!path_.isEmpty())
        loader_->requestShow(fittedRequest(path_));
    if (zoomed_)
        setDrawnOffset(zoom_.offset);
    composeFrame();
}

bool PictureView::overInformationBox(QPoint position) const
{
    const QString& shown = informationText();
    if (shown.isEmpty())
        return false;
    const QRect measured = QFontMetrics(QApplication::font())
                               .boundingRect(rect(), Qt::TextExpandTabs | Qt::TextHideMnemonic, shown);
    // The 4 pixels match the information box's margin; the box is measured from the view's upper
    // left corner.
    return QRect(0, 0, measured.width() + 4, measured.height()).contains(position);
}

bool PictureView::overCheckBox(QPoint position) const
{
    // In a view 600 high, the check box spans x from 13 to 27 and y from 561 to 574.
    return position.x() >= checkBoxLeft && position.x() <= checkBoxRight &&
           position.y() >= height() - checkBoxTopAboveBottom && position.y() <= height() - checkBoxBottomAboveBottom;
}

void PictureView::openInExternalEditor() const
{
    // Nothing happens unless the external editor is switched on and both a program and a shown
    // path exist.
    if (!settings_.getBool(QStringLiteral("UseImageApp"), false))
        return;
    const QString program = settings_.getText(QStringLiteral("ImageApp"));
    if (program.isEmpty() || path_.isEmpty())
        return;
    // The path goes as one argument: no shell sees it.
    QProcess::startDetached(program, {path_});
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // A right click always asks for a menu. It is the marker menu on the check box in picture
        // only with the setting on, and the picture menu otherwise.
        if (pictureOnly_ && settings_.getBool(QStringLiteral("UserSelect"), true) && overCheckBox(at))
            emit markerMenuRequested(event->globalPosition().toPoint());
        else
            emit pictureMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || showRunning_)
        return;
    // Alt with a left click opens the picture in the external editor, though not while zoomed.
    if (!zoomed_ && (event->modifiers() & Qt::AltModifier)) {
        openInExternalEditor();
        return;
    }
    if (!zoomed_ && overInformationBox(at)) {
        emit informationBoxClicked();
        return;
    }
    // A press inside the overview drags through the overview. Elsewhere, the picture drags only
    // when it overflows the view.
    const bool inOverview = zoomed_ && overviewRect(zoomFullSize_).contains(at);
    const QSize overflow = scrollOverflow(drawnPicture().size(), size());
    if (inOverview)
        drag_ = Drag::Overview;
    else if (overflow.width() > 0 || overflow.height() > 0)
        drag_ = Drag::Picture;
    dragFrom_ = at;
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_ == Drag::None)
        return;
    const QPoint at = event->position().toPoint();
    // Each movement is taken from the last position, not from the press, so every move scrolls by
    // its own step.
    const QPoint movement = at - dragFrom_;
    dragFrom_ = at;
    if (panorama_)
        panorama_->stop();
    // An overview drag is turned into the picture's offset change for the zoom level. Any drag by
    // the user stops the panorama.
    scrollBy(drag_ == Drag::Overview ? overviewDragOffsetChange(movement, zoomFullSize_, zoom_.level) : movement);
    emit userScrolled();
}

void PictureView::mouseReleaseEvent(QMouseEvent*) { drag_ = Drag::None; }

} // namespace glimmora
