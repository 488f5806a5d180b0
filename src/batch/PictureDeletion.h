#pragma once

#include <QString>
#include <QStringList>

namespace glimmora {

class PictureBroadcaster;
class PictureList;
class PromptService;

// Deleting pictures with their companions into the trash. A file the trash cannot take (a file
// system without one, a full disk) is deleted for good only when the user says so.
class PictureDeletion {
public:
    explicit PictureDeletion(PromptService& prompts);

    // The picture, then its companions (whose results are not reported). Returns whether the
    // picture is gone; a picture that is gone already counts, since it may have gone along as
    // the companion of another.
    bool deletePicture(const QString& picture);

    static QString deleteForGoodQuestion(const QString& path);

private:
    bool deleteFile(const QString& path);

    PromptService& prompts_;
};

// The delete command after its confirmation: each picture that is deleted leaves the views, the
// selection of the current list and the marked list, all within one series of changes. Returns
// the pictures deleted.
QStringList deletePictures(const QStringList& pictures, PictureDeletion& deletion, PictureBroadcaster& broadcaster,
                           PictureList& current, PictureList& marked);

} // namespace glimmora
