/*
 * Reveals a new frame over an old one in timed steps. start() copies the old frame into screen_,
 * and each step copies its rectangles from target_ onto it, emits screenChanged() and arms a
 * single-shot timer with that step's pause. finish() jumps straight to the whole target.
 */
#include "TransitionPlayer.h"

#include <QPainter>

namespace glimmora {

TransitionPlayer::TransitionPlayer(QObject* parent) : QObject(parent)
{
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, &TransitionPlayer::playNextStep);
}

void TransitionPlayer::start(const QImage& shown, const QImage& target, QList<TransitionStep> steps)
{
    finish();
    screen_ = shown.convertToFormat(target.format());
    target_ = target;
    steps_ = std::move(steps);
    next_ = 0;
    playNextStep();
}

void TransitionPlayer::finish()
{
    if (!isRunning())
        return;
    pause_.stop();
    screen_ = target_;
    next_ = steps_.size();
    emit screenChanged();
    emit finished();
}

void TransitionPlayer::playNextStep()
{
    if (!isRunning())
        return;
    const TransitionStep& step = steps_[next_++];
    {
        QPainter painter(&screen_);
        for (const QRect& piece : step.pieces)
            painter.drawImage(piece.topLeft(), target_, piece);
    }
    emit screenChanged();
    // After the last step, finished() is emitted at once without waiting for that step's pause.
    if (isRunning())
        pause_.start(step.pauseMilliseconds);
    else
        emit finished();
}

} // namespace glimmora
