/*
 * Runs one output step per picture on the task's thread and keeps the written files in order. "Not
 * done" pictures are gathered into one report at the end, while a Failed step goes to the
 * FailureAnswer, which decides whether the run ends. The free functions build the parts a caller
 * plugs in: a copy maker, a replace decider that remembers "Yes to All", a plain copy step, the
 * report's action text and the failure prompt.
 */
#include "PictureOutputTask.h"

#include "CopyNames.h"

#include "catalogue/PictureObservers.h"
#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"

#include <QFileInfo>

namespace glimmora {

PictureOutputTask::PictureOutputTask(TaskKind kind, QStringList pictures, OutputStepFunction step,
                                     FailureAnswer onFailure, WrittenFiles writtenFiles)
    : BackgroundTask(kind, {}), pictures_(std::move(pictures)), step_(std::move(step)), onFailure_(std::move(onFailure)),
      announcing_(writtenFiles)
{
}

Outcome PictureOutputTask::run()
{
    announce(int(pictures_.size()));
    QList<FileFailure> notDone;
    for (const QString& picture : pictures_) {
        if (isCancelled())
            break;
        // The step is counted before the picture is worked on, so a picture whose step ends the
        // run still counts as one step.
        advance();
        const OutputStep step = step_(picture);
        if (step.state == OutputStep::State::EndsRun)
            break;
        // A Failed step whose picture was put back from its backup is recorded too, so the window
        // rereads the restored file.
        if (step.state == OutputStep::State::Written || step.restored)
            recordWritten(step.path);
        if (step.state == OutputStep::State::NotDone)
            notDone.append({step.path, step.reason});
        // Failed pictures are not added to the end report; the FailureAnswer has already dealt
        // with them.
        if (step.state == OutputStep::State::Failed && onFailure_(step))
            break;
    }
    // Reached also after a cancel or an ended run, so the report and runEnded always come, and the
    // outcome is always success.
    reportFailures(outputActionText(kind()), notDone);
    emit runEnded(writtenFiles_);
    return Outcome::success();
}

void PictureOutputTask::recordWritten(const QString& path)
{
    writtenFiles_.append(path);
    if (announcing_ == WrittenFiles::Announced)
        emit pictureWritten(path, PictureChange::ContentChanged);
}

CopyMaker copiesInto(const QString& workingFolder)
{
    return [workingFolder](const QString& picture) { return makeCopyPath(picture, workingFolder, true); };
}

ReplaceDecider askingBeforeReplace(ReplaceQuestion& question, bool severalPictures)
{
    // replacesAll lives in this lambda's own copy, so each decider remembers "Yes to All"
    // separately; question is held by reference and must outlive the decider.
    return [&question, severalPictures, replacesAll = false](const QString& existing, const QString& picture) mutable {
        if (replacesAll)
            return ReplaceDecision::Replace;
        switch (question.ask(ReplaceRequest{existing, picture, severalPictures})) {
        case ReplaceAnswer::YesToAll:
            replacesAll = true;
            return ReplaceDecision::Replace;
        case ReplaceAnswer::Yes:
            return ReplaceDecision::Replace;
        case ReplaceAnswer::No:
            return ReplaceDecision::Keep;
        case ReplaceAnswer::Cancel:
            break;
        }
        // Cancel, and any answer not listed, ends the run.
        return ReplaceDecision::EndRun;
    };
}

OutputStep copyPicture(const QString& picture, const QString& workingFolder)
{
    const QString copy = makeCopyPath(picture, workingFolder, true);
    if (!copy.isEmpty())
        return {OutputStep::State::Written, copy, false, {}};
    // An empty copy path means no copy was made; a second call with false only supplies the folder
    // named in the failure.
    const QString copyFolder = QFileInfo(makeCopyPath(picture, workingFolder, false)).absolutePath();
    return notDone(copyFailure(picture, copyFolder, QStringLiteral("no copy could be made")));
}

QString outputActionText(TaskKind kind)
{
    switch (kind) {
    case TaskKind::ResizePictures: return QStringLiteral("resize %1");
    case TaskKind::ConvertFormat: return QStringLiteral("convert %1");
    case TaskKind::PictureCopy: return QStringLiteral("copy %1");
    case TaskKind::SendAsMail: return QStringLiteral("prepare %1 for mail");
    default: return QStringLiteral("write %1");
    }
}

FailureAnswer promptAfterFailure(PromptService& prompts, bool singleConversion)
{
    return [&prompts, singleConversion](const OutputStep& failure) {
        if (singleConversion) {
            prompts.warn(formatMessage(text(32823), {failure.path}));
            return false;
        }
        // Default No: only a Yes ends the run. For a single conversion the warning returns false,
        // and the run ends anyway with no picture left.
        return prompts.confirm(formatMessage(text(32824), {failure.path}), PromptAnswer::No);
    };
}

} // namespace glimmora
