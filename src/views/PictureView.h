#pragma once

#include "PanoramaScroll.h"
#include "PictureLoader.h"
#include "PictureOverlays.h"
#include "RandomSource.h"
#include "TransitionPlayer.h"
#include "ZoomGeometry.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <optional>

class QScrollBar;

namespace glimmora {

class FormatRegistry;
class SettingsStore;

// The picture view of the standard view: the current picture fitted into the view and centred on
// the background, or zoomed with an overview of the whole picture, with the information box and
// the comment band. It only draws and tells what the user asked for; the window decides.
//
// Pictures load on the loader's thread; the next picture of the list is loaded into the cache
// once the shown one is there. Each frame is painted into an off-screen image first; in picture
// only mode a new picture replaces the old one by a transition.
class PictureView : public QWidget {
    Q_OBJECT

public:
    PictureView(SettingsStore& settings, const FormatRegistry& formats, QWidget* parent = nullptr);

    // Shows the picture; nextPath (may be empty) is loaded into the cache after it.
    void showPicture(const QString& path, const QString& nextPath);
    void clear();
    // The shown file changed: it is loaded again.
    void reload();
    const QString& path() const { return path_; }
    // Whether the shown picture is on the screen (also when it could not be read).
    bool isPictureThere() const { return fitted_ && fitted_->request == fittedRequest(path_); }

    // Picture only: the full-screen background, transitions, the comment band setting and the
    // panorama scrolling apply.
    void setPictureOnly(bool on);
    bool isPictureOnly() const { return pictureOnly_; }
    // A running show leaves the mouse to the show.
    void setShowRunning(bool running) { showRunning_ = running; }
    // What the upper left corner says: 0 nothing, 1 the date, 2 the information text.
    void setInformationMode(int exifInfoInPicture);
    // The comment texts of a picture, for the comment band; none without a source. Called on
    // the loader's thread.
    void setCommentSource(CommentSource source);
    // The settings that make the pictures (gamma, dead pixels, orientation, anti-aliasing) are
    // read again for the loads to come.
    void readPictureSettings();
    // The comment band's text of the shown picture.
    QString commentText() const { return fitted_ ? fitted_->commentText : QString(); }
    // The information box of the upper left corner: under the zoom overview while zoomed, so
    // that neither hides the other, and never wider than half the view, long values cut with an
    // ellipsis.
    InformationBox informationBox() const;

    bool isZoomed() const { return zoomed_; }
    void setZoomMode(bool on);
    void zoomIn();
    void zoomOut();
    void moveZoom(ZoomMove move);
    const ZoomPosition& zoomPosition() const { return zoom_; }
    // The zoomed picture as loaded; null until it is there.
    const QImage& zoomedPicture() const { return zoomedImage_; }
    // The shown picture's size in the file.
    QSize fullPictureSize() const;

    // Whether the fitted picture of path in the view's present size needs no decode.
    bool isCached(const QString& path) const;
    PictureLoader& loader() { return *loader_; }

    bool isTransitionRunning() const { return transition_.isRunning(); }
    bool isPanoramaScrolling() const { return panorama_ && panorama_->isRunning(); }
    // The frame as the screen shows it now.
    QImage shownFrame() const { return transition_.isRunning() ? transition_.screen() : frame_; }

signals:
    // The shown picture (or its error) is on the screen.
    void pictureShown(const QString& path);
    // The next picture is in the cache.
    void nextPicturePrefetched(const QString& path);
    void pictureMenuRequested(QPoint globalPosition);
    void markerMenuRequested(QPoint globalPosition);
    // A click in the information box steps what it says.
    void informationBoxClicked();
    void userScrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Picture, Overview };

    PictureRequest fittedRequest(const QString& path) const;
    PictureRequest zoomedRequest() const;
    void pictureLoaded(const LoadedPicture& picture);
    void fittedPictureLoaded(const LoadedPicture& picture);
    void zoomedPictureLoaded(const LoadedPicture& picture);
    void decodingStarted(const PictureRequest& request);
    // What the upper left corner says of the shown picture; empty when it says nothing.
    const QString& informationText() const;

    // The picture drawn now and where its top left corner lies in the view.
    const QImage& drawnPicture() const;
    QPoint drawnOffset() const;
    void setDrawnOffset(QPoint offset);
    void scrollBy(QPoint movement);

    QColor background() const;
    // Paints the frame and shows it, by a transition when a new picture replaces the old one.
    void composeFrame(bool newPicture = false);
    void paintPicture(QImage& frame) const;
    void paintError(QImage& frame) const;
    void paintWaitBox(QImage& frame) const;
    void paintOverlays(QImage& frame) const;
    bool startsTransition(const QImage& previous) const;
    void updateScrollBars();
    void startPanoramaScroll();
    void panoramaTick();
    void openInExternalEditor() const;
    bool overInformationBox(QPoint position) const;
    bool overCheckBox(QPoint position) const;

    SettingsStore& settings_;
    PictureLoader* loader_;
    TransitionPlayer transition_;
    RandomSource random_;

    QString path_;
    QString nextPath_;
    // The fitted picture once it came (a null image: it could not be read).
    std::optional<LoadedPicture> fitted_;
    QPoint fittedOffset_;
    bool waiting_ = false;

    bool zoomed_ = false;
    ZoomPosition zoom_;
    QImage zoomedImage_;
    QImage zoomOverview_;
    QSize zoomFullSize_;

    bool pictureOnly_ = false;
    bool showRunning_ = false;
    int informationMode_ = 2;

    QImage frame_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    bool updatingScrollBars_ = false;
    std::optional<PanoramaScroll> panorama_;
    QTimer panoramaTimer_;
    Drag drag_ = Drag::None;
    QPoint dragFrom_;
};

} // namespace glimmora
