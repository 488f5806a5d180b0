#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class QKeyEvent;
class QWheelEvent;

namespace glimmora {

class ContentScreen;

// Offers the keys and wheel turns that reach the window to the screen that shows pictures before
// the window's commands see them. Keys pressed while the screen was still busy with an earlier
// key are dropped, so that a held key does not queue up pictures.
class ScreenInput {
public:
    // pictureScreen is the screen shown while it is a picture screen, else null; beforeKey runs
    // before a key goes to the screen.
    ScreenInput(std::function<ContentScreen*()> pictureScreen, std::function<void(const QKeyEvent&)> beforeKey);

    // At the key's shortcut override: whether the screen took the key, or it was dropped.
    bool offerKey(QKeyEvent& key);
    // At the key's press: whether the screen took it before; its press then goes no further.
    bool takeKeyPress();
    bool offerWheel(QWheelEvent& wheel);

private:
    bool screenTakesKey(const QKeyEvent& key) const;
    bool pressedWhileNavigating(const QKeyEvent& key) const;

    std::function<ContentScreen*()> pictureScreen_;
    std::function<void(const QKeyEvent&)> beforeKey_;
    // The screen took the key before the commands; its key press goes no further.
    bool keyTakenByScreen_ = false;
    // Keys pressed until then (in event time) waited while the screen navigated.
    std::optional<quint64> navigatedUntil_;
};

} // namespace glimmora
