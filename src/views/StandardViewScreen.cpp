/*
 * Stacks the control buttons, the picture view and the preview strip, and forwards their signals
 * as its own. refresh() sets what is visible from whether the list is empty and whether
 * picture-only mode (fillsWindow_) is on, then shows the list's current picture. showPicture()
 * gives the view that picture's path together with the next one. The current picture is never
 * changed here: steps, keys and the wheel emit currentPictureChosen() and the window sets it. Keys
 * are handled one of three ways, depending on zoom, picture-only mode or the shown strip.
 */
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
#include <QWheelEvent>

#include <cstdlib>

namespace glimmora {

StandardViewScreen::StandardViewScreen(CurrentList current, PictureList& marked, SettingsStore& settings,
                                       const FormatRegistry& formats, PictureObserverTable* observers, QWidget* parent)
    : ContentScreen(parent), PictureObserver(observers), current_(std::move(current)), settings_(settings) {
    controlButtons_ = new ControlButtonBar(this);
    view_ = new PictureView(settings, formats, this);
    strip_ = new PreviewStrip(current_, marked, settings, formats, this);
    auto* layout = new QVBoxLayout(this);
    // With no margins or spacing the three parts meet edge to edge, and the stretch of 1 gives the
    // view all the height the bar and strip leave.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(controlButtons_);
    layout->addWidget(view_, 1);
    layout->addWidget(strip_);
    // Signals are connected to signals, so the window sees them as coming from this screen.
    connect(controlButtons_, &ControlButtonBar::commandRequested, this, &StandardViewScreen::controlButtonPressed);
    connect(view_, &PictureView::pictureMenuRequested, this, &StandardViewScreen::pictureMenuRequested);
    connect(view_, &PictureView::markerMenuRequested, this, &StandardViewScreen::markerMenuRequested);
    connect(strip_, &PreviewStrip::currentPictureChosen, this, &StandardViewScreen::currentPictureChosen);
    connect(strip_, &PreviewStrip::markersChanged, this, &StandardViewScreen::markersChanged);
    connect(strip_, &PreviewStrip::markerMenuRequested, this, &StandardViewScreen::markerMenuRequested);
    connect(strip_, &PreviewStrip::tileMenuRequested, this, &StandardViewScreen::tileMenuRequested);
    // This runs once here so that visibility and the shown picture match the list before the first
    // activation.
    refresh();
}

void StandardViewScreen::activate(quint64) { refresh(); }

void StandardViewScreen::setEmptyListMessage(const QString& text, Qt::Alignment alignment) {
    emptyText_ = text;
    emptyAlignment_ = alignment;
    update();
}

void StandardViewScreen::showPicture(int index) {
    // The strip is told even for an index outside the list.
    strip_->showPicture(index);
    const PathArray& entries = current_().entries();
    // An index of -1 or one past the end, as with an empty list, leaves the view blank.
    if (index < 0 || index >= entries.count()) {
        view_->clear();
        return;
    }
    // The view also gets the path after this one, or an empty string for the last: with 5 entries,
    // index 4 gets none.
    view_->showPicture(entries.get(index), index + 1 < entries.count() ? entries.get(index + 1) : QString());
}

void StandardViewScreen::refresh() {
    const bool empty = current_().count() == 0;
    view_->setVisible(!empty);
    // The strip is hidden in picture-only mode as well as when the list is empty.
    strip_->setVisible(!empty && !fillsWindow_);
    strip_->refresh();
    updateControlButtons();
    showPicture(current_().entries().currentIndex());
    update();
}

void StandardViewScreen::setFillsWindow(bool fills) {
    fillsWindow_ = fills;
    // The view gets the mode before refresh() shows the picture in it.
    view_->setPictureOnly(fills);
    refresh();
}

void StandardViewScreen::setShowRunning(bool running) {
    showRunning_ = running;
    view_->setShowRunning(running);
    strip_->setShowRunning(running);
    // All three parts learn of the show, and then the buttons are offered again according to its
    // settings.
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
    // A running show is checked before picture-only mode, so its own setting rules even in full
    // screen. With an empty list the bar is always hidden, and in the plain view it is shown
    // whenever the list has pictures.
    if (showRunning_)
        offered = offered && ShowSettings::read(settings_).autoShowButtons;
    else if (fillsWindow_)
        offered = offered && settings_.getBool(QStringLiteral("ControlButtonsInFullscreen"), false);
    controlButtons_->setVisible(offered);
}

void StandardViewScreen::controlButtonPressed(int command) {
    // The zoom and move commands are handled by the view here. The same numbers are used by the
    // key handling below.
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
        // Any other command goes to the window unchanged.
        emit commandRequested(command);
        break;
    }
}

void StandardViewScreen::stepTo(PictureStep step) {
    const int count = current_().count();
    // As in the side-by-side view, the index is only proposed to the window.
    if (step != PictureStep::None && count > 0)
        emit currentPictureChosen(steppedIndex(step, current_().entries().currentIndex(), count));
}

// Wherever the focus is in the screen, the keys browse the list: in zoom mode the arrows scroll
// and + and - zoom; in picture only they step as through whole pictures; otherwise some keys work
// the strip. Keys with Ctrl or Alt, Delete and the keys of commands go on to the window.
bool StandardViewScreen::handleKey(QKeyEvent* event) {
    // Ctrl or Alt combinations, and every key while the list is empty, are left to the window.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || current_().count() == 0)
        return false;
    // Zoom takes precedence over both picture-only and strip handling.
    if (view_->isZoomed())
        return handleZoomedKey(event->key());
    if (!fillsWindow_)
        return handleStripKey(event->key());
    const PictureStep step = wholePictureStep(event->key());
    stepTo(step);
    return step != PictureStep::None;
}

bool StandardViewScreen::handleZoomedKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        // The arrows send the same move commands as the buttons, so they scroll the same way.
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
    // Backspace and Page Up step back, and Space and Page Down step on, even while zoomed.
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
        stepTo(PictureStep::Previous);
        return true;
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        stepTo(PictureStep::Next);
        return true;
    case Qt::Key_Home:
        stepTo(PictureStep::First);
        return true;
    case Qt::Key_End:
        stepTo(PictureStep::Last);
        return true;
    // Unhandled keys return false and go on to the window.
    default:
        return false;
    }
}

bool StandardViewScreen::handleStripKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        strip_->scrollPages(-1);
        return true;
    case Qt::Key_PageDown:
        strip_->scrollPages(1);
        return true;
    case Qt::Key_Up:
        // The strip is given focused() ± 1, and keeping the result within the list is left to
        // moveFocus().
        strip_->moveFocus(strip_->focused() - 1);
        return true;
    case Qt::Key_Down:
        strip_->moveFocus(strip_->focused() + 1);
        return true;
    // The strip's focused picture becomes the current one.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter or Return emits the focused index, and the window makes it current.
        emit currentPictureChosen(strip_->focused());
        return true;
    default: {
        // The remaining keys step sideways through the list. Keys that make no step return false.
        const PictureStep step = sidewaysStep(key);
        stepTo(step);
        return step != PictureStep::None;
    }
    }
}

// Away from the user the wheel goes back or zooms in, towards the user on or out.
bool StandardViewScreen::handleWheel(QWheelEvent* event) {
    // Notches are counted even while the list is empty, and the wheel is taken in either case.
    const int notches = wheelNotches_.add(event->angleDelta().y());
    if (current_().count() == 0)
        return true;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        // Zoom is tested per notch: with 3 notches away from the user while zoomed, the view zooms
        // in three times.
        if (view_->isZoomed())
            notches > 0 ? view_->zoomIn() : view_->zoomOut();
        else
            stepTo(notches > 0 ? PictureStep::Previous : PictureStep::Next);
    }
    return true;
}

void StandardViewScreen::paintEvent(QPaintEvent*) {
    // When there are pictures, the child widgets cover the whole screen and nothing is drawn here.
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
    // The view rereads its settings before reloading, then refresh() redraws the strip and
    // buttons.
    view_->reload();
    refresh();
}

void StandardViewScreen::pictureChanged(const QString& path, quint32) {
    // The strip is repainted for any change, but the view reloads only when it shows that path.
    strip_->update();
    if (path == view_->path())
        view_->reload();
}

void StandardViewScreen::pictureRemoved(const QString&, int) { refresh(); }

void StandardViewScreen::pictureAdded(const QString&, int) { refresh(); }

void StandardViewScreen::pictureRenamed(const QString&, const QString&, bool) { strip_->update(); }

} // namespace glimmora
