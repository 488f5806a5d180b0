#include "StandardViewScreen.h"

#include "ControlButtonBar.h"
#include "EmptyListMessage.h"
#include "PictureView.h"
#include "PreviewStrip.h"
#include "SettingColour.h"
#include "ShowSettings.h"

#include "core/SettingsStore.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace glimmora {

StandardViewScreen::StandardViewScreen(CurrentList current, PictureList& marked, SettingsStore& settings,
                                       const FormatRegistry& formats, PictureObserverTable* observers, QWidget* parent)
    : ContentScreen(parent), PictureObserver(observers), current_(std::move(current)), settings_(settings) {
    controlButtons_ = new ControlButtonBar(this);
    view_ = new PictureView(settings, formats, this);
    strip_ = new PreviewStrip(current_, marked, settings, formats, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(controlButtons_);
    layout->addWidget(view_, 1);
    layout->addWidget(strip_);
    connect(controlButtons_, &ControlButtonBar::commandRequested, this, &StandardViewScreen::controlButtonPressed);
    connect(view_, &PictureView::pictureMenuRequested, this, &StandardViewScreen::pictureMenuRequested);
    connect(view_, &PictureView::markerMenuRequested, this, &StandardViewScreen::markerMenuRequested);
    connect(strip_, &PreviewStrip::currentPictureChosen, this, &StandardViewScreen::currentPictureChosen);
    connect(strip_, &PreviewStrip::markersChanged, this, &StandardViewScreen::markersChanged);
    connect(strip_, &PreviewStrip::markerMenuRequested, this, &StandardViewScreen::markerMenuRequested);
    connect(strip_, &PreviewStrip::tileMenuRequested, this, &StandardViewScreen::tileMenuRequested);
    refresh();
}

void StandardViewScreen::activate(quint64) { refresh(); }

void StandardViewScreen::setEmptyListMessage(const QString& text, Qt::Alignment alignment) {
    emptyText_ = text;
    emptyAlignment_ = alignment;
    update();
}

void StandardViewScreen::showPicture(int index) {
    strip_->showPicture(index);
    const PathArray& entries = current_().entries();
    if (index < 0 || index >= entries.count()) {
        view_->clear();
        return;
    }
    view_->showPicture(entries.get(index), index + 1 < entries.count() ? entries.get(index + 1) : QString());
}

void StandardViewScreen::refresh() {
    const bool empty = current_().count() == 0;
    view_->setVisible(!empty);
    strip_->setVisible(!empty && !fillsWindow_);
    strip_->refresh();
    updateControlButtons();
    showPicture(current_().entries().currentIndex());
    update();
}

void StandardViewScreen::setFillsWindow(bool fills) {
    fillsWindow_ = fills;
    view_->setPictureOnly(fills);
    refresh();
}

void StandardViewScreen::setShowRunning(bool running) {
    showRunning_ = running;
    view_->setShowRunning(running);
    strip_->setShowRunning(running);
    controlButtons_->setShowRunning(running);
    updateControlButtons();
}

void StandardViewScreen::setZoomMode(bool on) {
    view_->setZoomMode(on);
    controlButtons_->setZoomed(on);
}

void StandardViewScreen::updateControlButtons() {
    const bool empty = current_().count() == 0;
    bool offered = !empty;
    if (showRunning_)
        offered = offered && ShowSettings::read(settings_).autoShowButtons;
    else if (fillsWindow_)
        offered = offered && settings_.getBool(QStringLiteral("ControlButtonsInFullscreen"), false);
    controlButtons_->setVisible(offered);
}

void StandardViewScreen::controlButtonPressed(int command) {
    constexpr int zoomIn = 40082, zoomOut = 40083, moveUp = 40085, moveDown = 40084, moveLeft = 40087,
                  moveRight = 40086;
    switch (command) {
    case zoomIn:
        view_->zoomIn();
        break;
    case zoomOut:
        view_->zoomOut();
        break;
    case moveUp:
        view_->moveZoom(ZoomMove::Up);
        break;
    case moveDown:
        view_->moveZoom(ZoomMove::Down);
        break;
    case moveLeft:
        view_->moveZoom(ZoomMove::Left);
        break;
    case moveRight:
        view_->moveZoom(ZoomMove::Right);
        break;
    default:
        emit commandRequested(command);
        break;
    }
}

void StandardViewScreen::choosePicture(int index) {
    const int count = current_().count();
    if (count > 0)
        emit currentPictureChosen(std::clamp(index, 0, count - 1));
}

// In picture only and in zoom mode the keys page through the list; the zoomed picture also
// scrolls and zooms. Keys of commands go on to the window.
bool StandardViewScreen::handleKey(QKeyEvent* event) {
    if ((!fillsWindow_ && !view_->isZoomed()) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int current = current_().entries().currentIndex();
    if (view_->isZoomed()) {
        switch (event->key()) {
        case Qt::Key_Left:
            controlButtonPressed(40087);
            return true;
        case Qt::Key_Right:
            controlButtonPressed(40086);
            return true;
        case Qt::Key_Up:
            controlButtonPressed(40085);
            return true;
        case Qt::Key_Down:
            controlButtonPressed(40084);
            return true;
        case Qt::Key_Plus:
            view_->zoomIn();
            return true;
        case Qt::Key_Minus:
            view_->zoomOut();
            return true;
        default:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        choosePicture(current - 1);
        return true;
    case Qt::Key_End:
        choosePicture(current_().count() - 1);
        return true;
    case Qt::Key_Home:
        choosePicture(0);
        return true;
    case Qt::Key_Space:
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        choosePicture(current + 1);
        return true;
    default:
        return false;
    }
}

void StandardViewScreen::paintEvent(QPaintEvent*) {
    if (current_().count() > 0)
        return;
    QPainter painter(this);
    paintEmptyList(painter, rect(), emptyText_, emptyAlignment_, settingColour(settings_, QStringLiteral("BackgroundColor")),
                   settingColour(settings_, QStringLiteral("TextColor")));
}

void StandardViewScreen::reloadAll() {
    // The settings may have changed: the caches were emptied for it, and the picture shown was
    // made with the old ones.
    view_->readPictureSettings();
    view_->reload();
    refresh();
}

void StandardViewScreen::pictureChanged(const QString& path, quint32) {
    strip_->update();
    if (path == view_->path())
        view_->reload();
}

void StandardViewScreen::pictureRemoved(const QString&, int) { refresh(); }

void StandardViewScreen::pictureAdded(const QString&, int) { refresh(); }

void StandardViewScreen::pictureRenamed(const QString&, const QString&, bool) { strip_->update(); }

} // namespace glimmora
