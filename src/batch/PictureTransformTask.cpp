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
    for (const QString& picture : pictures_) {
        if (isCancelled())
            break;
        const QString changed = transformPicture(formats_, picture, kind_, choices_);
        advance();
        if (changed.isEmpty())
            continue;
        changedFiles_.append(changed);
        emit pictureWritten(changed, PictureChange::ContentChanged);
    }
    return Outcome::success();
}

} // namespace glimmora
