#include "PictureOutputTask.h"

#include "CopyNames.h"

#include "catalogue/PictureObservers.h"
#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"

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
    for (const QString& picture : pictures_) {
        if (isCancelled())
            break;
        advance();
        const OutputStep step = step_(picture);
        if (step.state == OutputStep::State::EndsRun)
            break;
        if (step.state == OutputStep::State::Written || step.restored)
            recordWritten(step.path);
        if (step.state == OutputStep::State::Failed && onFailure_(step))
            break;
    }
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
        return ReplaceDecision::EndRun;
    };
}

OutputStep copyPicture(const QString& picture, const QString& workingFolder)
{
    const QString copy = makeCopyPath(picture, workingFolder, true);
    return copy.isEmpty() ? OutputStep{OutputStep::State::Failed, picture, false}
                          : OutputStep{OutputStep::State::Written, copy, false};
}

FailureAnswer promptAfterFailure(PromptService& prompts, bool singleConversion)
{
    return [&prompts, singleConversion](const OutputStep& failure) {
        if (singleConversion) {
            prompts.warn(formatMessage(text(32823), {failure.path}));
            return false;
        }
        return prompts.confirm(formatMessage(text(32824), {failure.path}), PromptAnswer::No);
    };
}

} // namespace glimmora
