#pragma once

#include <QTimer>

class QWidget;

namespace glimmora {

// Hides the mouse pointer over the window once it has not moved for a while, as the full-screen
// picture views ask; any movement or leaving the window shows it again.
class PointerHiding {
public:
    explicit PointerHiding(QWidget& window);
    ~PointerHiding();
    PointerHiding(const PointerHiding&) = delete;
    PointerHiding& operator=(const PointerHiding&) = delete;

    // Hides the pointer after this long, unless the window is no longer active by then.
    void start(int milliseconds);
    void show();

private:
    void hide();

    QTimer timer_;
    bool hidden_ = false;
};

} // namespace glimmora
