/*
 * Runs work on the application object's thread, at once when already there or when no application
 * exists, otherwise blocking until done.
 */
#include "UserThread.h"

#include <QCoreApplication>
#include <QThread>

namespace glimmora {

void runOnUserThread(const std::function<void()>& work)
{
    QObject* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread())
        work();
    else
        QMetaObject::invokeMethod(application, work, Qt::BlockingQueuedConnection);
}

} // namespace glimmora
