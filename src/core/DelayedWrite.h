#pragma once

#include "Outcome.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

namespace glimmora {

// Writes one of the program's own files a moment after it changed, so that a crash or a killed
// session loses no more than that moment, while a burst of changes (markers set one after
// another, a setting changed again and again) is written once: each change starts the wait
// anew. A failure is told once, and again only when a write succeeded in between or the failure
// is another one, so that a folder that cannot be written does not complain at every change.
class DelayedWrite : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultDelay{1000};

    DelayedWrite(std::function<Outcome()> write, std::function<void(const QString& failure)> tell,
                 std::chrono::milliseconds delay = defaultDelay);

    // Starts the wait anew; may be called on any thread, the write happens on this object's.
    void changed();
    bool isWaiting() const { return timer_.isActive(); }
    // Forgets a waiting write, for an owner that writes the file itself now.
    void cancel();

private:
    void writeNow();

    const std::function<Outcome()> write_;
    const std::function<void(const QString&)> tell_;
    QTimer timer_;
    QString lastFailure_;
};

} // namespace glimmora
