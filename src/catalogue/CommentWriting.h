#pragma once

#include "CommentStore.h"
#include "FormatRegistry.h"

#include "core/FileFailure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace glimmora {

// What the comment panel writes, and where.
struct CommentRequest {
    QString listText;
    QString fileText;
    bool writeToList = true;
    bool writeToFile = false;
    // The list text is added to the stored comment after a blank; the file text is added to
    // the file's comment directly.
    bool addToExisting = false;
    // Keep the unchanged picture as "<name>.original" before its file is changed.
    bool copyOriginal = true;
};

// What became of the file of one picture.
enum class FileComment {
    NotAsked,      // nothing was to be written to the file
    NotSupported,  // the picture's format cannot store a comment
    Written,
    Failed,
    Skipped,       // the original could not be kept, so neither the file nor the list was touched
};

struct PictureCommentResult {
    QString path;
    FileComment file = FileComment::NotAsked;
};

// The pictures whose file comment failed or that were skipped, each with why.
QList<FileFailure> commentFailures(const QList<PictureCommentResult>& results);

// Writes the comments of the request for each picture in order. The pictureChanged callback
// hears of every picture that was not skipped. Nothing happens when neither the list nor the
// file is to be written.
QList<PictureCommentResult> writeComments(const QStringList& pictures, const CommentRequest& request,
                                          CommentStore& comments, const FormatRegistry& formats,
                                          const std::function<void(const QString& path)>& pictureChanged);

} // namespace glimmora
