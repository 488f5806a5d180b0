/*
 * The constructor connects a single-shot timer to writeNow, and each call of changed restarts it.
 * writeNow runs the write and calls tell only when its error differs from the previous one.
 */
#include "DelayedWrite.h"

#include <QThread>

namespace glimmora {

DelayedWrite::DelayedWrite(std::function<Outcome()> write, std::function<void(const QString& failure)> tell,
                           std::chrono::milliseconds delay)
    : write_(std::move(write)), tell_(std::move(tell))
{
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, &DelayedWrite::writeNow);
}

void DelayedWrite::changed()
{
    // A QTimer may only be started from its own thread, so a call from another thread is queued to
    // this object's thread.
    if (QThread::currentThread() == thread())
        timer_.start();
    else
        QMetaObject::invokeMethod(this, [this] { timer_.start(); }, Qt::QueuedConnection);
}

void DelayedWrite::cancel() { timer_.stop(); }

void DelayedWrite::writeNow()
{
    const Outcome written = write_();
    if (written) {
        lastFailure_.clear();
        return;
    }
    // Two failures in a row with the same text are told once; a success clears lastFailure_, so
    // the same failure afterwards is told again.
    if (written.error() != lastFailure_)
        tell_(written.error());
    lastFailure_ = written.error();
}

} // namespace glimmora
