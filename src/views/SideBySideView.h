#pragma once

#include "CurrentList.h"

#include "ContentScreen.h"
#include "PictureSteps.h"
#include "SideBySideHold.h"

#include "catalogue/PictureObservers.h"
#include "imaging/caches/ViewPicture.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QThreadPool>

#include <array>
#include <atomic>

namespace glimmora {

class FormatRegistry;
class SettingsStore;

// Two pictures side by side: the current one and the next, or a held picture that keeps its half
// while the other half steps through the list. The pictures are decoded on a thread of the view's
// own and drawn when they arrive.
class SideBySideView final : public ContentScreen, public PictureObserver {
    Q_OBJECT

public:
    SideBySideView(CurrentList current, PictureList& marked, SettingsStore& settings, const FormatRegistry& formats,
                   PictureObserverTable* observers = &PictureObserverTable::process(), QWidget* parent = nullptr);
    ~SideBySideView() override;

    void activate(quint64 value) override;

    // What the view shows while the list holds no picture; the window chooses it.
    void setEmptyListMessage(const QString& text, Qt::Alignment alignment);
    // The list's current picture changed (the window has set it in the list).
    void showPicture(int index);

    bool handleKey(QKeyEvent* event) override;
    bool handleWheel(QWheelEvent* event) override;

    // "Hold this picture": releases the held picture under the mouse (it becomes the current
    // one), or holds the picture last right-clicked.
    void holdPicture();
    bool canHold() const { return SideBySideHold::canHold(current_().count()); }
    // The menu item is checked while the picture last right-clicked is the held one.
    bool isHoldChecked() const;
    // The pictures the marker commands work on here: those the halves show.
    PathArray shownPictures() const;
    SideBySideHold::Shown shown() const { return hold_.shown(current_().entries()); }

    QRect pictureBox(SideBySideHold::Half half) const;
    QRect markerBoxRect(SideBySideHold::Half half) const;
    // Whether the picture of the half has arrived from the decoding thread.
    bool hasPicture(SideBySideHold::Half half) const;

    void reloadAll() override;
    void pictureChanged(const QString& path, quint32 flags) override;
    void pictureRemoved(const QString& path, int newCurrentIndex) override;
    void pictureAdded(const QString& path, int index) override;
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final) override;

signals:
    void currentPictureChosen(int index);
    void markersChanged();
    // A right click on the held picture, which became the current one: the picture menu without
    // "Select all".
    void pictureMenuRequested(QPoint globalPosition);
    // A right click on a picture that is not held: the menu holding only "Hold this picture".
    void holdMenuRequested(QPoint globalPosition);
    void markerMenuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What one half shows, and the decode that is on its way for it.
    struct HalfPicture {
        QString path;
        QSize box;
        QImage image;
        int request = 0;
        ViewPicture picture;  // used on the decoding thread only
    };

    // Makes the picture the step leads to current.
    void stepTo(PictureStep step);
    // Starts the decodes the halves need after a change of the list, the hold or the size.
    void refresh();
    void requestPicture(SideBySideHold::Half half, const QString& path);
    void receivePicture(SideBySideHold::Half half, int request, const QImage& image);
    // The half under the point, and whether the point is on its check box.
    SideBySideHold::Half halfAt(QPoint position) const;
    bool markersShown() const;

    CurrentList current_;
    PictureList& marked_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;
    SideBySideHold hold_;
    SideBySideHold::Half lastClicked_ = SideBySideHold::Left;
    std::array<HalfPicture, 2> halves_;
    std::atomic_bool stopping_ = false;
    WheelNotches wheelNotches_;
    QString emptyText_;
    Qt::Alignment emptyAlignment_ = Qt::AlignHCenter;
    // Last: it is destroyed first, waiting for a running decode before the pictures go.
    QThreadPool decoder_;
};

} // namespace glimmora
