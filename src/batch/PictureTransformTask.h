#pragma once

#include "PictureTransform.h"

#include "core/BackgroundTask.h"

#include <QString>
#include <QStringList>

namespace glimmora {

class FormatRegistry;

// The lossless transformation of a selection, picture by picture in list order on the task's
// thread: announced() gives the number of pictures, stepDone() one step a picture,
// requestCancel() stops it before the next picture, and pictureWritten() tells each file that
// changed (the picture, or its copy), with PictureChange::ContentChanged. The pictures that
// could not be changed are told together at the end (picturesFailed).
class PictureTransformTask : public BackgroundTask {
    Q_OBJECT

public:
    // The registry is only read, and must outlive the task.
    PictureTransformTask(const FormatRegistry& formats, QStringList pictures, TransformKind kind,
                         TransformChoices choices);

    // The files that changed, in the order of their pictures; complete once the task has ended.
    const QStringList& changedFiles() const { return changedFiles_; }

protected:
    Outcome run() override;

private:
    const FormatRegistry& formats_;
    const QStringList pictures_;
    const TransformKind kind_;
    const TransformChoices choices_;
    QStringList changedFiles_;
};

} // namespace glimmora
