#pragma once

#include <QWidget>

class QKeyEvent;
class QWheelEvent;

namespace glimmora {

// One screen of the main window's content area. The window makes each screen the first time it
// is shown and keeps it (the content area owns it), so that returning finds it as it was left.
class ContentScreen : public QWidget {
public:
    using QWidget::QWidget;

    // Shown for this screen value; one screen may serve several values.
    virtual void activate(quint64 value) = 0;
    virtual void deactivate() {}
    // Escape in a screen other than a picture screen: returns whether the screen may close.
    virtual bool requestClose() { return true; }
    // Picture only: the screen now has the whole window.
    virtual void setFillsWindow(bool /*fills*/) {}
    // A key pressed in a picture screen reaches the screen before the window's commands; a
    // screen returns whether it took the key, and leaves the rest to the commands.
    virtual bool handleKey(QKeyEvent* /*event*/) { return false; }
    // The focus is in a control that uses keys itself (a list, a box that takes text), which
    // keeps its keys from the screen; a screen may still want those keys the control has no use for.
    virtual bool takesKeyFromControl(const QKeyEvent& /*key*/, const QWidget& /*control*/) const { return false; }
    // The wheel turned in a picture screen, elsewhere than over the selection view; returns
    // whether it was used.
    virtual bool handleWheel(QWheelEvent* /*event*/) { return false; }
};

} // namespace glimmora
