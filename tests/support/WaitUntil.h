#pragma once

#include <QCoreApplication>
#include <QThread>

#include <functional>

namespace glimmora::test {

// Lets the event loop and the worker threads run until the condition holds, for at most
// patience milliseconds; generous, since a wait that does not end by then has hung.
inline bool waitUntil(const std::function<bool()>& condition, int patience = 20000)
{
    for (int waited = 0; waited < patience && !condition(); ++waited) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return condition();
}

} // namespace glimmora::test
