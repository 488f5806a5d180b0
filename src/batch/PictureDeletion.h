#pragma once

#include "core/FileFailure.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace glimmora {

class PictureBroadcaster;
class PictureList;
class PromptService;

// What became of a file to delete.
struct DeletionResult {
    bool deleted = false;
    // Why the file is still there; none when it went, or when the user chose to keep it.
    std::optional<FileFailure> failure;

    explicit operator bool() const { return deleted; }
};

// Deleting pictures with their companions into the trash. A file the trash cannot take (a file
// system without one, a full disk) is deleted for good only when the user says so. A file in a
// folder that cannot be written fails without a question.
class PictureDeletion {
public:
    explicit PictureDeletion(PromptService& prompts);

    // The picture, then its companions (whose results are not reported). Whether the picture is
    // gone; a picture that is gone already counts, since it may have gone along as the
    // companion of another.
    DeletionResult deletePicture(const QString& picture);

    static QString deleteForGoodQuestion(const QString& path);

private:
    DeletionResult deleteFile(const QString& path);

    PromptService& prompts_;
};

struct DeletionRun {
    QStringList deleted;
    QList<FileFailure> failures;
};

// The delete command after its confirmation: each picture that is deleted leaves the views, the
// selection of the current list and the marked list, all within one series of changes. Returns
// the pictures deleted and those that could not be.
DeletionRun deletePictures(const QStringList& pictures, PictureDeletion& deletion, PictureBroadcaster& broadcaster,
                           PictureList& current, PictureList& marked);

} // namespace glimmora
