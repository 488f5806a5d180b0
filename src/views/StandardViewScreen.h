#pragma once

#include "CurrentList.h"

#include "ContentScreen.h"
#include "PictureSteps.h"

#include "catalogue/PictureObservers.h"

#include <QPoint>
#include <QString>

class QKeyEvent;

namespace glimmora {

class ControlButtonBar;
class FormatRegistry;
class PictureView;
class PreviewStrip;
class SettingsStore;

// The standard view: the control buttons and the picture view above, the preview strip below.
// In picture-only mode the picture view fills the screen.
class StandardViewScreen final : public ContentScreen, public PictureObserver {
    Q_OBJECT

public:
    StandardViewScreen(CurrentList current, PictureList& marked, SettingsStore& settings,
                       const FormatRegistry& formats, PictureObserverTable* observers = &PictureObserverTable::process(),
                       QWidget* parent = nullptr);

    void activate(quint64 value) override;

    // What the screen shows while the list holds no picture; the window chooses it.
    void setEmptyListMessage(const QString& text, Qt::Alignment alignment);
    // The list's current picture changed.
    void showPicture(int index);
    PreviewStrip& strip() { return *strip_; }
    PictureView& pictureView() { return *view_; }
    ControlButtonBar& controlButtons() { return *controlButtons_; }

    void setFillsWindow(bool fills) override;
    bool handleKey(QKeyEvent* event) override;
    bool handleWheel(QWheelEvent* event) override;
    // Makes the picture the step leads to current, as the strip does.
    void stepTo(PictureStep step);
    // The control buttons give way to stop and pause while a show runs.
    void setShowRunning(bool running);
    void setZoomMode(bool on);

    void reloadAll() override;
    void pictureChanged(const QString& path, quint32 flags) override;
    void pictureRemoved(const QString& path, int newCurrentIndex) override;
    void pictureAdded(const QString& path, int index) override;
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final) override;

signals:
    void currentPictureChosen(int index);
    void markersChanged();
    void markerMenuRequested(QPoint globalPosition);
    void tileMenuRequested(int index, QPoint globalPosition);
    // A control button or key asks for a command of the window.
    void commandRequested(int command);
    void pictureMenuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows the strip and the picture's place, or only the empty-list message.
    void refresh();
    // The control buttons: offered in picture only when the settings ask for them.
    void updateControlButtons();
    // The zoom steps are the view's own; other buttons send commands to the window.
    void controlButtonPressed(int command);
    // The keys while the picture is zoomed, and while the strip is shown with the fitted picture.
    bool handleZoomedKey(int key);
    bool handleStripKey(int key);

    CurrentList current_;
    SettingsStore& settings_;
    ControlButtonBar* controlButtons_ = nullptr;
    PictureView* view_ = nullptr;
    PreviewStrip* strip_ = nullptr;
    bool fillsWindow_ = false;
    bool showRunning_ = false;
    WheelNotches wheelNotches_;
    QString emptyText_;
    Qt::Alignment emptyAlignment_ = Qt::AlignHCenter;
};

} // namespace glimmora
