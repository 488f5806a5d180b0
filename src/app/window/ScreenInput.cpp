/*
 * Decides whether a key or wheel event goes to the current picture screen before the window's
 * commands. offerKey runs at the shortcut override and sets keyTakenByScreen_, which takeKeyPress
 * reads and clears at the following press. A key the screen handled also records, in event time,
 * when its handling ended, so keys queued before then are swallowed.
 */
#include "ScreenInput.h"

#include "views/ContentScreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>

namespace glimmora {
namespace {

// Controls that use the keys themselves: the trees and lists, the boxes that take text, and the
// buttons, drop-down lists and sliders of the panels, which Space and the arrows work.
bool keepsKeys(const QWidget* focus)
{
    return qobject_cast<const QAbstractItemView*>(focus) || qobject_cast<const QLineEdit*>(focus) ||
           qobject_cast<const QAbstractSpinBox*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
           qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractButton*>(focus) ||
           qobject_cast<const QComboBox*>(focus) || qobject_cast<const QAbstractSlider*>(focus);
}

bool isModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

ScreenInput::ScreenInput(std::function<ContentScreen*()> pictureScreen,
                         std::function<void(const QKeyEvent&)> beforeKey)
    : pictureScreen_(std::move(pictureScreen)), beforeKey_(std::move(beforeKey))
{
}

bool ScreenInput::offerKey(QKeyEvent& key)
{
    if (pressedWhileNavigating(key)) {
        key.accept();
        keyTakenByScreen_ = true;
        return true;
    }
    // Modifier keys alone never reach the screen or beforeKey_.
    if (!screenTakesKey(key) || isModifierOnly(key.key()))
        return false;
    beforeKey_(key);
    QElapsedTimer handling;
    handling.start();
    if (!pictureScreen_()->handleKey(&key))
        return false;
    // A platform that gives its events no time cannot tell which keys waited.
    if (key.timestamp() != 0)
        navigatedUntil_ = key.timestamp() + quint64(handling.elapsed());
    key.accept();
    keyTakenByScreen_ = true;
    return true;
}

// Returns the flag and clears it, so it answers for one press only.
bool ScreenInput::takeKeyPress() { return std::exchange(keyTakenByScreen_, false); }

bool ScreenInput::offerWheel(QWheelEvent& wheel)
{
    ContentScreen* screen = pictureScreen_();
    return screen && screen->handleWheel(&wheel);
}

bool ScreenInput::screenTakesKey(const QKeyEvent& key) const
{
    const ContentScreen* screen = pictureScreen_();
    const QWidget* focus = QApplication::focusWidget();
    // With no focus widget, keepsKeys gets null and returns false, so *focus is never read through
    // null.
    return screen && (!keepsKeys(focus) || screen->takesKeyFromControl(key, *focus));
}

bool ScreenInput::pressedWhileNavigating(const QKeyEvent& key) const
{
    return navigatedUntil_ && key.timestamp() <= *navigatedUntil_;
}

} // namespace glimmora
