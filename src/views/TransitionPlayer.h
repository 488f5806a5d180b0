#pragma once

#include "ShowTransitions.h"

#include <QImage>
#include <QObject>
#include <QTimer>

namespace glimmora {

// Plays a transition: the new frame is copied over the old one piece by piece, step after
// step, each step's pause counted by a timer, so that the window stays responsive while it runs.
class TransitionPlayer : public QObject {
    Q_OBJECT

public:
    explicit TransitionPlayer(QObject* parent = nullptr);

    // Starts revealing target over shown; a transition still running ends at once first.
    void start(const QImage& shown, const QImage& target, QList<TransitionStep> steps);
    // Copies the rest of the frame at once.
    void finish();
    bool isRunning() const { return next_ < steps_.size(); }
    // What the screen shows now.
    const QImage& screen() const { return screen_; }

signals:
    void screenChanged();
    void finished();

private:
    void playNextStep();

    QTimer pause_;
    QImage screen_;
    QImage target_;
    QList<TransitionStep> steps_;
    qsizetype next_ = 0;
};

} // namespace glimmora
