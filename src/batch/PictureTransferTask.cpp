/*
 * Copies or moves each picture into the target folder on the task's thread, one transferOne call
 * per index. A picture already in its place is passed over. An existing target is settled by
 * arrival, which asks on the user thread and remembers "Yes to All". The picture then goes over
 * with its companions and its arrival is signalled. Companions carried along are remembered by
 * their old paths, so a later list entry that already went with them is only reported.
 */
#include "PictureTransferTask.h"

#include "PictureFileOperation.h"
#include "ReplaceQuestion.h"
#include "TransferListener.h"
#include "TransferTexts.h"

#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"
#include "core/UserThread.h"
#include "imaging/thumbnails/PreviewWorker.h"

namespace glimmora {

PictureTransferTask::PictureTransferTask(QStringList pictures, QString targetFolder, TransferMode mode,
                                         ReplaceQuestion& replaceQuestion, PromptService& prompts)
    : BackgroundTask(TaskKind::PictureCopy, targetFolder),
      pictures_(std::move(pictures)),
      targetFolder_(std::move(targetFolder)),
      mode_(mode),
      replaceQuestion_(replaceQuestion),
      prompts_(prompts)
{
}

QString PictureTransferTask::title() const { return transferTitle(mode_, pictures_); }

Outcome PictureTransferTask::run()
{
    announce(int(pictures_.size()));
    // Only moves are bracketed. seriesEnds is emitted after the loop even when it stopped or was
    // cancelled, so the two signals always pair.
    if (mode_ == TransferMode::Move)
        emit seriesBegins();
    for (int index = 0; index < pictures_.size() && !isCancelled(); ++index) {
        // Only a Stop from a question clears completed_; a cancel just ends the loop.
        if (transferOne(index) == Step::Stop) {
            completed_ = false;
            break;
        }
    }
    if (mode_ == TransferMode::Move)
        emit seriesEnds();
    return Outcome::success();
}

PictureTransferTask::Step PictureTransferTask::transferOne(int index)
{
    const QString& picture = pictures_[index];
    const QString target = transferTarget(picture, targetFolder_);
    // A picture already in place is passed over without a progress step and without a signal; for
    // example "/a/x.jpg" into "/a/" targets its own path.
    if (isSamePlace(picture, target))
        return Step::Next;
    // A camera preview that is itself in the list may have gone along with its video already.
    if (carriedAlong_.contains(picture)) {
        advance();
        tellArrival(picture, target);
        return Step::Next;
    }
    const Arrival decided = arrival(picture, target);
    if (decided == Arrival::StopRun)
        return Step::Stop;
    if (decided == Arrival::Skip) {
        advance();
        return Step::Next;
    }
    // KeepExisting covers a target that is absent or write-protected; either way nothing existing
    // is replaced.
    const ExistingTarget existing =
        decided == Arrival::ReplaceExisting ? ExistingTarget::Replace : ExistingTarget::Keep;
    // The status counts from one: the third picture of ten shows 3 of 10.
    advance(transferStatus(mode_, picture, index + 1, int(pictures_.size()), targetFolder_));
    const TransferResult result = transferPicture(picture, target, mode_, existing, companions_.of(picture));
    // On failure neither the companions are remembered nor the arrival signalled.
    if (!result.outcome)
        return reportFailure(target);
    carriedAlong_.append(result.companionsCarried);
    // The atomic is read once into a local, so a setPreview from another thread cannot change it
    // between the test and the call.
    if (PreviewWorker* preview = preview_)
        preview->request(target);
    tellArrival(picture, target);
    return Step::Next;
}

void PictureTransferTask::tellArrival(const QString& picture, const QString& target)
{
    if (mode_ == TransferMode::Copy)
        emit pictureCopied(picture, target);
    else
        emit pictureMoved(picture, target);
}

PictureTransferTask::Arrival PictureTransferTask::arrival(const QString& picture, const QString& target)
{
    if (!asksBeforeReplacing(target))
        return Arrival::KeepExisting;
    if (replaceAll_)
        return Arrival::ReplaceExisting;
    ReplaceAnswer answer = ReplaceAnswer::No;
    const ReplaceRequest request{target, picture, pictures_.size() > 1};
    // The task's thread waits here until the question is answered; No stays the answer if none is
    // set.
    runOnUserThread([&] { answer = replaceQuestion_.ask(request); });
    switch (answer) {
    case ReplaceAnswer::Cancel:
        return Arrival::StopRun;
    case ReplaceAnswer::No:
        return Arrival::Skip;
    case ReplaceAnswer::YesToAll:
        replaceAll_ = true;
        return Arrival::ReplaceExisting;
    case ReplaceAnswer::Yes:
        return Arrival::ReplaceExisting;
    }
    // An answer outside the listed values skips the picture.
    return Arrival::Skip;
}

PictureTransferTask::Step PictureTransferTask::reportFailure(const QString& target)
{
    // A lone picture gets only a warning. With several, the question's Yes stops the run, and
    // run() then clears completed_.
    if (pictures_.size() == 1) {
        runOnUserThread([&] { prompts_.warn(PictureFileOperation::failureText(target)); });
        return Step::Next;
    }
    bool cancel = false;
    runOnUserThread([&] { cancel = prompts_.confirm(formatMessage(text(32824), {target}), PromptAnswer::No); });
    return cancel ? Step::Stop : Step::Next;
}

void connectTransferTask(PictureTransferTask& task, TransferListener& listener)
{
    // The task is the context object, so the connections end with the task; the listener is
    // captured by reference and must outlive it.
    QObject::connect(&task, &PictureTransferTask::seriesBegins, &task, [&listener] { listener.seriesBegins(); });
    QObject::connect(&task, &PictureTransferTask::seriesEnds, &task, [&listener] { listener.seriesEnds(); });
    QObject::connect(&task, &PictureTransferTask::pictureCopied, &task,
                     [&listener](const QString& from, const QString& to) { listener.pictureCopied(from, to); });
    QObject::connect(&task, &PictureTransferTask::pictureMoved, &task,
                     [&listener](const QString& from, const QString& to) { listener.pictureMoved(from, to); });
}

} // namespace glimmora
