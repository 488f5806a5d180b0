#include "PictureDeletion.h"

#include "PictureCompanions.h"

#include "catalogue/PictureObservers.h"
#include "core/PromptService.h"

#include <QFile>
#include <QFileInfo>

namespace glimmora {

PictureDeletion::PictureDeletion(PromptService& prompts) : prompts_(prompts) {}

QString PictureDeletion::deleteForGoodQuestion(const QString& path)
{
    return QStringLiteral("The file \"%1\" cannot be moved to the trash.\n"
                          "Do you want to delete it permanently? It cannot be restored afterwards.")
        .arg(path);
}

bool PictureDeletion::deleteFile(const QString& path)
{
    if (QFile::moveToTrash(path))
        return true;
    const PromptRequest question{deleteForGoodQuestion(path), PromptIcon::Warning, PromptButtons::YesNo,
                                 PromptAnswer::No};
    return prompts_.ask(question) == PromptAnswer::Yes && QFile::remove(path);
}

bool PictureDeletion::deletePicture(const QString& picture)
{
    if (!QFileInfo::exists(picture))
        return true;
    // Found while the picture is there: the audio name depends on what stands beside it.
    const PictureCompanions companions = PictureCompanions::of(picture);
    if (!deleteFile(picture))
        return false;
    // Companions are not reported on: the picture is what the user chose to delete.
    for (const QString& companion : companions.existing())
        deleteFile(companion);
    return true;
}

QStringList deletePictures(const QStringList& pictures, PictureDeletion& deletion, PictureBroadcaster& broadcaster,
                           PictureList& current, PictureList& marked)
{
    QStringList deleted;
    broadcaster.beginChanges();
    for (const QString& picture : pictures) {
        if (!deletion.deletePicture(picture))
            continue;
        broadcaster.pictureRemoved(picture);
        current.selection().removeAll(picture);
        marked.entries().removeAll(picture);
        deleted.append(picture);
    }
    broadcaster.endChanges();
    return deleted;
}

} // namespace glimmora
