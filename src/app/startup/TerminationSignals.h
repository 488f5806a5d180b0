#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace glimmora {

// Turns the signals that end a run from outside (SIGTERM when the desktop session ends or a
// service manager stops the program, SIGHUP when its terminal goes, SIGINT for Ctrl+C) into a
// call on the event loop, so that the program closes its window and writes its files as if the
// user had closed it. One object per process; the signals keep their default action before it
// exists and after it is gone.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> endRun);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void received();

    std::function<void()> endRun_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace glimmora
