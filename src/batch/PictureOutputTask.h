#pragma once

#include "ReplaceQuestion.h"

#include "imaging/output/PictureOutputs.h"

#include "core/BackgroundTask.h"

#include <QStringList>

#include <functional>

namespace glimmora {

class PromptService;

// Makes the output of one picture.
using OutputStepFunction = std::function<OutputStep(const QString& picture)>;
// Told of a failed picture; returns whether the run ends.
using FailureAnswer = std::function<bool(const OutputStep& failure)>;

// Whether the files a run writes are pictures of the user's folders, told to the window, or
// temporary files that only the caller reads (the copies a mail carries).
enum class WrittenFiles { Announced, Unannounced };

// A resize, convert, copy or mail run over a selection on the task's thread: announced() gives
// the number of pictures, stepDone() one step a picture, requestCancel() stops it before the
// next picture, and pictureWritten() tells each file written (ContentChanged), also a picture
// put back from its backup after a failure, unless the run's files are Unannounced. The
// pictures that could not be worked on are told together at the end (picturesFailed).
class PictureOutputTask : public BackgroundTask {
    Q_OBJECT

public:
    PictureOutputTask(TaskKind kind, QStringList pictures, OutputStepFunction step, FailureAnswer onFailure,
                      WrittenFiles writtenFiles = WrittenFiles::Announced);

    // The files written, in the order of their pictures; complete once the task has ended.
    const QStringList& writtenFiles() const { return writtenFiles_; }

signals:
    // The run is over, also when it was cancelled: every file it wrote, in order.
    void runEnded(const QStringList& writtenFiles);

protected:
    Outcome run() override;

private:
    void recordWritten(const QString& path);

    const QStringList pictures_;
    const OutputStepFunction step_;
    const FailureAnswer onFailure_;
    const WrittenFiles announcing_;
    QStringList writtenFiles_;
};

// Copies made by makeCopyPath into the working folder (empty: beside the picture).
CopyMaker copiesInto(const QString& workingFolder);

// The question "Confirm Picture Replace"; after "Yes to All" it asks no more.
ReplaceDecider askingBeforeReplace(ReplaceQuestion& question, bool severalPictures);

// Copies the picture under the first free "Copy of" name; not done when no copy can be made.
OutputStep copyPicture(const QString& picture, const QString& workingFolder);

// The action of a run's kind for failureText: "resize %1".
QString outputActionText(TaskKind kind);

// The message after a failed picture: 32823 as a warning when the run has only that picture to
// convert, else the question 32824, whose Yes ends the run.
FailureAnswer promptAfterFailure(PromptService& prompts, bool singleConversion);

} // namespace glimmora
