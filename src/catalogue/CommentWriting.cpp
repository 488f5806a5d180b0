/*
 * Applies one comment request to a list of pictures and reports what became of each picture's
 * file. The store gets the list text. A picture format, made by the registry only when the file is
 * to be written, gets the file text. Each picture adds exactly one result, in input order.
 * commentFailures later picks out the failed and skipped results as failure entries.
 */
#include "CommentWriting.h"

#include "core/FileReplacement.h"

namespace glimmora {
namespace {

// With addToExisting, the file text is joined straight onto what readInformation gives, with no
// blank between: "Beach" and " 2004" give "Beach 2004".
FileComment writeFileComment(PictureFormat& format, const QString& path, const CommentRequest& request)
{
    // An empty comment removes the file's comment.
    const QString comment =
        request.addToExisting ? format.readInformation(path) + request.fileText : request.fileText;
    return format.writeComment(path, comment) ? FileComment::Written : FileComment::Failed;
}

} // namespace

QList<FileFailure> commentFailures(const QList<PictureCommentResult>& results)
{
    QList<FileFailure> failures;
    for (const PictureCommentResult& result : results) {
        // NotAsked, NotSupported and Written results give no entry.
        if (result.file == FileComment::Failed)
            failures.append(fileFailure(result.path, QStringLiteral("the picture could not be rewritten")));
        else if (result.file == FileComment::Skipped)
            failures.append(fileFailure(result.path, QStringLiteral("its original could not be kept")));
    }
    return failures;
}

QList<PictureCommentResult> writeComments(const QStringList& pictures, const CommentRequest& request,
                                          CommentStore& comments, const FormatRegistry& formats,
                                          const std::function<void(const QString& path)>& pictureChanged)
{
    QList<PictureCommentResult> results;
    if (!request.writeToList && !request.writeToFile)
        return results;
    for (const QString& path : pictures) {
        // The result is added before any work, so a skipped picture still has its entry.
        PictureCommentResult& result = results.emplaceBack(PictureCommentResult{path});
        // No format is made when only the list is written, so storesComment stays false and
        // keepOriginal is never asked.
        const std::unique_ptr<PictureFormat> format = request.writeToFile ? formats.createFor(path) : nullptr;
        const bool storesComment = format && (format->capabilities() & FormatCapability::StoresComment);
        // Only a file that is about to change needs its original kept; a picture whose original
        // cannot be kept is left alone entirely.
        if (storesComment && request.copyOriginal && !keepOriginal(path)) {
            result.file = FileComment::Skipped;
            continue;
        }
        if (request.writeToList) {
            if (request.addToExisting)
                comments.appendComment(path, request.listText);
            else
                comments.setComment(path, request.listText);
        }
        // A path the registry gives no format for counts as NotSupported, just like a format
        // without comments; its list comment is still written.
        if (request.writeToFile)
            result.file = storesComment ? writeFileComment(*format, path, request) : FileComment::NotSupported;
        // Called after both writes, so the listener already sees the store's new comment.
        pictureChanged(path);
    }
    return results;
}

} // namespace glimmora
