/*
 * Hides the pointer through Qt's override cursor once a single-shot timer runs out, and restores
 * it on show() or on destruction.
 */
#include "PointerHiding.h"

#include <QGuiApplication>
#include <QWidget>

namespace glimmora {

PointerHiding::PointerHiding(QWidget& window)
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &window, [this, &window] {
        if (window.isActiveWindow())
            hide();
    });
}

PointerHiding::~PointerHiding() { show(); }

void PointerHiding::start(int milliseconds) { timer_.start(milliseconds); }

void PointerHiding::hide()
{
    // hidden_ keeps each setOverrideCursor paired with one restoreOverrideCursor, since Qt stacks
    // override cursors.
    if (hidden_)
        return;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    hidden_ = true;
}

void PointerHiding::show()
{
    if (!hidden_)
        return;
    QGuiApplication::restoreOverrideCursor();
    hidden_ = false;
}

} // namespace glimmora
