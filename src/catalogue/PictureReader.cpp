/*
 * Builds picture lists from folders, picture list files, personal list files, dropped paths and
 * command-line arguments. A folder read walks the folder with a FolderWalker subclass that sorts
 * each file by extension: pictures go to the list's entries, and list files are read into its
 * list-file entries. collectFolder then sorts the entries and appends the list-file pictures after
 * them. readPictureList stores line comments in the shared CommentStore, which clear() empties
 * together with the list, so every read that starts with clear also drops earlier list comments.
 */
#include "PictureReader.h"

#include "FolderWalker.h"
#include "PictureListText.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace glimmora {
namespace {

// Only regular files that may be read: a pipe would block the reader.
bool isReadableFile(const QString& path)
{
    // A link to a regular file counts as a file, because QFileInfo follows links for isFile.
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

// Pictures go to the entries; pictures named by list files met on the way go to the list-file
// entries.
class FolderPictureCollector final : public FolderWalker {
public:
    FolderPictureCollector(const PictureExtensions& extensions, PictureReader& reader, PictureList& list)
        : extensions_(extensions), reader_(reader), list_(list)
    {
    }

protected:
    void onFile(const QString& path, const FolderEntry& entry) override
    {
        // The picture test comes first, so a name that passes both tests is taken as a picture and
        // never read as a list. Entries added here are unsorted until collectFolder sorts them
        // after the walk.
        if (extensions_.hasPictureExtension(entry.name()))
            list_.entries().add(path);
        else if (extensions_.isPictureListFile(entry.name()))
            reader_.readPictureList(path, list_, false);
    }

private:
    // All three are references: the collector exists only as the temporary built in collectFolder,
    // for the length of one walk.
    const PictureExtensions& extensions_;
    PictureReader& reader_;
    PictureList& list_;
};

} // namespace

PictureReader::PictureReader(const PictureExtensions& extensions, CommentStore& comments)
    : extensions_(extensions), comments_(comments)
{
}

void PictureReader::clear(PictureList& list)
{
    list.clear();
    // The store's list comments are cleared as a whole, not per list, so clearing one list also
    // drops comments read for any other list.
    comments_.clearListComments();
}

void PictureReader::readFolder(const QString& folder, bool withSubfolders, PictureList& list)
{
    // Returning before clear leaves the list and the comments as they were.
    if (folder.isEmpty())
        return;
    clear(list);
    collectFolder(folder, withSubfolders, list);
}

void PictureReader::collectFolder(const QString& folder, bool withSubfolders, PictureList& list)
{
    // The walk adds to entries and, through readPictureList with append false, to listFileEntries;
    // neither is emptied here.
    FolderPictureCollector(extensions_, *this, list).walk(folder, withSubfolders);
    if (list.count() > 1)
        list.entries().sortByPath();
    // Only the folder pictures were sorted; list-file pictures keep reading order after them. A
    // folder with c.jpg, a.jpg and a list naming b.jpg ends as a.jpg, c.jpg, b.jpg.
    list.entries().appendAll(list.listFileEntries());
}

bool PictureReader::readPictureList(const QString& file, PictureList& list, bool append)
{
    // Keeps everything up to and including the last slash; with no slash, lastIndexOf gives -1 and
    // base is empty.
    const QString base = file.left(file.lastIndexOf(u'/') + 1);
    // listFileEntries may already hold names from earlier list files, so only indexes from here on
    // are copied when appending.
    const int firstAdded = list.listFileEntries().count();
    for (const PictureListLine& line : parsePictureListText(readText(file))) {
        if (!extensions_.hasPictureExtension(line.name))
            continue;
        // Relative names are joined and cleaned: for /p/q/list.txt the line ../a.jpg becomes
        // /p/a.jpg.
        const QString path = line.name.startsWith(u'/') ? line.name : QDir::cleanPath(base + line.name);
        if (!isReadableFile(path))
            continue;
        list.listFileEntries().add(path);
        // A line without a comment leaves any comment already stored for that path untouched.
        if (!line.comment.isEmpty())
            comments_.setListComment(path, line.comment);
    }
    const int afterLast = list.listFileEntries().count();
    if (append) {
        for (int index = firstAdded; index < afterLast; ++index)
            list.entries().add(list.listFileEntries().get(index));
    }
    // False when every line was skipped, even if the file was read.
    return afterLast > firstAdded;
}

void PictureReader::readPersonalList(const QString& file, PictureList& list)
{
    clear(list);
    // Turning carriage returns into line breaks and dropping empty pieces splits CRLF, CR and LF
    // files alike; lines are not trimmed, and relative paths are not resolved.
    const QStringList lines = readText(file).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (extensions_.hasPictureExtension(line) && (!list.checkExistence() || isReadableFile(line)))
            list.entries().add(line);
    }
}

Outcome PictureReader::writePersonalList(const QString& file, const PictureList& list)
{
    // An empty list removes the file instead of writing an empty one; a file that does not exist
    // counts as success.
    if (list.count() == 0) {
        QFile existing(file);
        if (existing.exists() && !existing.remove())
            return Outcome::failure(existing.errorString());
        return Outcome::success();
    }
    QString text;
    for (const QString& path : list.entries().paths())
        text += path + QStringLiteral("\r\n");
    return writeText(file, text);
}

PictureList PictureReader::readDropped(const QStringList& paths)
{
    PictureList dropped(ListKind::DragAndDrop);
    for (const QString& path : paths) {
        // The extension test comes before the folder test, so a folder whose name ends in a
        // picture extension is added as a picture.
        if (extensions_.hasPictureExtension(path)) {
            dropped.entries().add(path);
        } else if (QFileInfo(path).isDir()) {
            // A fresh list per folder keeps each folder's sort within its own pictures; its
            // entries already end with its list-file pictures.
            PictureList folder;
            collectFolder(path, true, folder);
            dropped.entries().appendAll(folder.entries());
        } else if (extensions_.isPictureListFile(path)) {
            // With append set, the list's pictures also land in the entries, in drop order.
            readPictureList(path, dropped, true);
        }
    }
    return dropped;
}

bool PictureReader::addArgument(const QString& path, bool withSubfolders, PictureList& commandLineList)
{
    const QFileInfo info(path);
    // A path that does not exist fails this test too, so nothing is changed.
    if (!info.isReadable())
        return false;
    PathArray& entries = commandLineList.entries();
    if (info.isFile()) {
        // Pictures from a list file are added without the duplicate check that single pictures
        // get.
        if (extensions_.isPictureListFile(path))
            readPictureList(path, commandLineList, true);
        else if (extensions_.hasPictureExtension(path) && !entries.contains(path))
            entries.add(path);
        return true;
    }
    if (!info.isDir())
        return false;
    PictureList folder;
    collectFolder(path, withSubfolders, folder);
    // A set, because a folder may bring many thousands of pictures.
    QSet<QString> listed(entries.paths().cbegin(), entries.paths().cend());
    for (const QString& picture : folder.entries().paths()) {
        // Each added picture also goes into the set, so a path that appears twice in the folder's
        // results is added once.
        if (!listed.contains(picture)) {
            listed.insert(picture);
            entries.add(picture);
        }
    }
    return true;
}

QString PictureReader::exportText(const PathArray& pictures) const
{
    QString text;
    for (const QString& path : pictures.paths())
        text += pictureListLine(path, comments_.listComment(path));
    return text;
}

Outcome PictureReader::exportList(const QString& file, const PathArray& pictures) const
{
    return writeText(file, exportText(pictures));
}

} // namespace glimmora
