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

DeletionResult PictureDeletion::deleteFile(const QString& path)
{
    // Neither the trash nor a deletion for good can take a file out of such a folder.
    if (const QString problem = folderProblem(QFileInfo(path).absolutePath()); !problem.isEmpty())
        return {false, FileFailure{path, problem}};
    if (QFile::moveToTrash(path))
        return {true, std::nullopt};
    const PromptRequest question{deleteForGoodQuestion(path), PromptIcon::Warning, PromptButtons::YesNo,
                                 PromptAnswer::No};
    if (prompts_.ask(question) != PromptAnswer::Yes)
        return {};
    QFile file(path);
    if (file.remove())
        return {true, std::nullopt};
    return {false, fileFailure(path, file.errorString().toLower())};
}

DeletionResult PictureDeletion::deletePicture(const QString& picture)
{
    if (!QFileInfo::exists(picture))
        return {true, std::nullopt};
    // Found while the picture is there: the audio name depends on what stands beside it.
    const PictureCompanions companions = PictureCompanions::of(picture);
    DeletionResult result = deleteFile(picture);
    if (!result)
        return result;
    // Companions are not reported on: the picture is what the user chose to delete.
    for (const QString& companion : companions.existing())
        deleteFile(companion);
    return result;
}

DeletionRun deletePictures(const QStringList& pictures, PictureDeletion& deletion, PictureBroadcaster& broadcaster,
                           PictureList& current, PictureList& marked)
{
    DeletionRun run;
    broadcaster.beginChanges();
    for (const QString& picture : pictures) {
        DeletionResult result = deletion.deletePicture(picture);
        if (result.failure)
            run.failures.append(std::move(*result.failure));
        if (!result)
            continue;
        broadcaster.pictureRemoved(picture);
        current.selection().removeAll(picture);
        marked.entries().removeAll(picture);
        run.deleted.append(picture);
    }
    broadcaster.endChanges();
    return run;
}

} // namespace glimmora
