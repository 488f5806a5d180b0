/*
 * Applies a lossless transformation to each listed picture in turn, one progress step a picture,
 * and stops early on cancellation. Every changed file is recorded and announced as it is written,
 * and the failures are reported together once the loop ends.
 */
#include "PictureTransformTask.h"

#include "catalogue/PictureObservers.h"

namespace glimmora {

PictureTransformTask::PictureTransformTask(const FormatRegistry& formats, QStringList pictures, TransformKind kind,
                                           TransformChoices choices)
    : BackgroundTask(TaskKind::ChangeSelection, {}),
      formats_(formats),
      pictures_(std::move(pictures)),
      kind_(kind),
      choices_(std::move(choices))
{
}

Outcome PictureTransformTask::run()
{
    announce(int(pictures_.size()));
    QList<FileFailure> failures;
    for (const QString& picture : pictures_) {
        if (isCancelled())
            break;
        TransformResult result = transformPicture(formats_, picture, kind_, choices_);
        advance();
        if (result.failure)
            failures.append(std::move(*result.failure));
        // A picture can fail and still yield no file. An empty changedFile means nothing was
        // written, so it is neither recorded nor announced.
        if (result.changedFile.isEmpty())
            continue;
        changedFiles_.append(result.changedFile);
        emit pictureWritten(result.changedFile, PictureChange::ContentChanged);
    }
    reportFailures(transformActionText(kind_), failures);
    // Cancellation and failed pictures still end in success, because the failures travel through
    // reportFailures instead.
    return Outcome::success();
}

} // namespace glimmora
