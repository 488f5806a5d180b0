/*
 * Keeps picture comments keyed by a path's last folder and file name. The stored map is written by
 * save; a separate list map is not. A sorted list of full folders turns keys back into paths. One
 * mutex guards all of this: public methods lock it, the *Locked helpers and addFolderOf expect it
 * to be held, and listeners are called only after it is released. A key differing only in letter
 * case is accepted through a case-folded index when exactly one candidate exists.
 */
#include "CommentStore.h"

#include "PictureListText.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "core/TextFile.h"

#include <QFile>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace glimmora {
namespace {

// "The picture comment list \"%s\" could not be updated.\nCheck the file permissions of this
// file/drive."
constexpr int listNotUpdatedText = 32902;

const QChar separator = u'/';

// The list file holds one comment a line, so a comment is one line of text.
QString commentText(const QString& comment)
{
    QString line = comment;
    for (QChar& character : line) {
        if (character == u'\r' || character == u'\n')
            character = u' ';
    }
    // Line breaks become spaces before trimming, so " a\r\nb " becomes "a  b". Text made only of
    // spaces and breaks becomes empty, which callers treat as no comment.
    return line.trimmed();
}

QString quoted(const QString& field)
{
    // Inner quotes are doubled within the outer pair, so say "hi" becomes "say ""hi""".
    return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// "key","comment"
QString commentLine(const QString& key, const QString& comment)
{
    return quoted(key) + u',' + quoted(comment) + QStringLiteral("\r\n");
}

// The folder with its "/": "2004/" of "/photos/2004/".
QString lastComponent(const QString& folder)
{
    // Strings shorter than two characters, such as "/", come back unchanged. Otherwise the search
    // starts before the trailing slash.
    if (folder.size() < 2)
        return folder;
    return folder.sliced(folder.lastIndexOf(separator, folder.size() - 2) + 1);
}

// The full path the key stands for in the first folder that fits it, or nothing. A folder of the
// key's own letter case fits best; lists of earlier versions hold keys in lower case.
QString pathOfKey(const QString& key, const QStringList& folders)
{
    const qsizetype split = key.indexOf(separator);
    if (split < 0)
        return {};
    const QString keyFolder = key.first(split + 1);
    const auto firstFitting = [&](Qt::CaseSensitivity sensitivity) {
        return std::find_if(folders.cbegin(), folders.cend(), [&](const QString& folder) {
            return lastComponent(folder).compare(keyFolder, sensitivity) == 0;
        });
    };
    // Case-sensitive matching comes first, then case-insensitive. For example, key "2004/a.jpg"
    // with folder "/x/2004/" gives "/x/2004/a.jpg".
    auto found = firstFitting(Qt::CaseSensitive);
    if (found == folders.cend())
        found = firstFitting(Qt::CaseInsensitive);
    return found == folders.cend() ? QString() : *found + key.sliced(split + 1);
}

// Whether the file the key names beside the picture is another file than the picture: then the
// key is that file's own, not one an earlier version wrote in lower case for this picture.
// (On a file system that ignores case both names reach the same file.)
bool namesAnotherFileBeside(const QString& path, const QString& key)
{
    // The candidate is the picture's folder plus the key's file name. For "/p/2004/IMG.JPG" and
    // key "2004/img.jpg", it is "/p/2004/img.jpg".
    const QString beside = path.first(path.lastIndexOf(separator) + 1) + key.sliced(key.lastIndexOf(separator) + 1);
    if (beside == path)
        return false;
    struct stat besideStatus {};
    if (::stat(QFile::encodeName(beside).constData(), &besideStatus) != 0)
        return false;
    struct stat pictureStatus {};
    // A picture that cannot be examined counts as a different file, so the other-case key is not
    // claimed.
    if (::stat(QFile::encodeName(path).constData(), &pictureStatus) != 0)
        return true;
    // The same device and inode mean both names reach one file, as on a file system that ignores
    // case.
    return besideStatus.st_dev != pictureStatus.st_dev || besideStatus.st_ino != pictureStatus.st_ino;
}

} // namespace

QString CommentStore::commentKey(const QString& path)
{
    // Paths under five characters or longer than longestPath get no key, and every caller treats
    // an empty key as no comment.
    if (path.size() < 5 || path.size() > longestPath)
        return {};
    const qsizetype lastSlash = path.lastIndexOf(separator);
    const qsizetype keySlash = lastSlash > 0 ? path.lastIndexOf(separator, lastSlash - 1) : -1;
    // For example, "/photos/2004/a.jpg" gives "2004/a.jpg". A path with one slash or none, such as
    // "/a.jpg", is its own key.
    return keySlash < 0 ? path : path.sliced(keySlash + 1);
}

QString CommentStore::commentFolder(const QString& path)
{
    if (!path.startsWith(separator))
        return {};
    // Only absolute paths have a folder, and the result keeps its trailing slash, as in
    // "/photos/2004/".
    return path.first(path.lastIndexOf(separator) + 1);
}

QString CommentStore::listFileIn(const QString& personalFolder)
{
    return personalFolder + QStringLiteral("Glimmora.txt");
}

QString CommentStore::getComment(const QString& path)
{
    const QString key = commentKey(path);
    if (key.isEmpty())
        return {};
    QString comment;
    bool folderAdded = false;
    {
        const QMutexLocker lock(&mutex_);
        const QString storedKey = storedKeyOf(path);
        // The list map is consulted only when no stored comment resolves, so a stored comment
        // hides a list comment with the same key.
        if (storedKey.isEmpty())
            return contents_.list.value(key);
        comment = contents_.stored.value(storedKey);
        // Reading a stored comment records the picture's full folder, so findByComment can map the
        // key back to this path. A new folder counts as a change.
        folderAdded = addFolderOf(path);
    }
    // tellChanged locks mutex_ itself, so it must run after the locked block.
    if (folderAdded)
        tellChanged();
    return comment;
}

void CommentStore::setComment(const QString& path, const QString& comment)
{
    bool changed = false;
    {
        const QMutexLocker lock(&mutex_);
        changed = setCommentLocked(path, comment);
    }
    if (changed)
        tellChanged();
}

void CommentStore::appendComment(const QString& path, const QString& comment)
{
    const QString key = commentKey(path);
    const QString addition = commentText(comment);
    if (key.isEmpty() || addition.isEmpty())
        return;
    {
        const QMutexLocker lock(&mutex_);
        const QString old = contents_.stored.value(storedKeyOf(path));
        // The old text may sit under a key of another letter case. The joined text goes under this
        // path's own key, so "beach" plus "sunset" gives "beach sunset".
        storeLocked(key, old.isEmpty() ? addition : old + u' ' + addition);
        addFolderOf(path);
    }
    tellChanged();
}

void CommentStore::copyComment(const QString& from, const QString& to)
{
    bool changed = false;
    {
        const QMutexLocker lock(&mutex_);
        changed = !copyCommentLocked(from, to).isEmpty();
    }
    if (changed)
        tellChanged();
}

void CommentStore::moveComment(const QString& from, const QString& to)
{
    bool changed = false;
    {
        const QMutexLocker lock(&mutex_);
        const QString fromKey = copyCommentLocked(from, to);
        changed = !fromKey.isEmpty();
        // A move between folders of the same name keeps the key: "/a/2004/x.jpg" and
        // "/b/2004/x.jpg" both give "2004/x.jpg". Removing it would delete the comment just
        // copied.
        if (changed && fromKey != commentKey(to))
            removeLocked(fromKey);
    }
    if (changed)
        tellChanged();
}

void CommentStore::setChangeListener(std::function<void()> listener)
{
    const QMutexLocker lock(&mutex_);
    changeListener_ = std::move(listener);
}

QString CommentStore::listComment(const QString& path) const
{
    const QString key = commentKey(path);
    const QMutexLocker lock(&mutex_);
    return contents_.list.value(key);
}

void CommentStore::setListComment(const QString& path, const QString& comment)
{
    const QString key = commentKey(path);
    if (key.isEmpty())
        return;
    const QMutexLocker lock(&mutex_);
    // List comments are not written by save, so changing them tells no listener.
    if (comment.isEmpty())
        contents_.list.remove(key);
    else
        contents_.list.insert(key, comment);
}

void CommentStore::clearListComments()
{
    const QMutexLocker lock(&mutex_);
    contents_.list.clear();
}

QStringList CommentStore::findByComment(const QRegularExpression& pattern) const
{
    if (!pattern.isValid())
        return {};
    Contents snapshot;
    {
        const QMutexLocker lock(&mutex_);
        // Matching runs on a copy, so the lock is not held while the pattern runs over every
        // comment.
        snapshot = contents_;
    }

    QStringList paths;
    QSet<QString> found;
    const auto addMatches = [&](const auto& comments) {
        for (auto comment = comments.cbegin(); comment != comments.cend(); ++comment) {
            // Comments are lower-cased first, so only a pattern that accepts lower-case text can
            // match.
            if (!pattern.match(comment.value().toLower()).hasMatch())
                continue;
            const QString path = pathOfKey(comment.key(), snapshot.folders);
            // Keys whose folder fits no known folder are skipped. A path reached through both maps
            // is listed once, and the list map is searched first.
            if (path.isEmpty() || found.contains(path))
                continue;
            found.insert(path);
            paths.append(path);
        }
    };
    addMatches(snapshot.list);
    addMatches(snapshot.stored);
    return paths;
}

void CommentStore::load(const QString& listFile)
{
    QString fileText;
    bool readFailed = false;
    QFile file(listFile);
    // A missing file is not a failure: the store starts empty, and save can create the file later.
    if (file.exists()) {
        readFailed = !file.open(QIODevice::ReadOnly);
        if (!readFailed) {
            const QByteArray bytes = file.readAll();
            readFailed = file.error() != QFileDevice::NoError;
            fileText = decodeText(bytes);
        }
    }

    const QMutexLocker lock(&mutex_);
    listFile_ = listFile;
    loadFailed_ = readFailed;
    contents_.stored.clear();
    contents_.folders.clear();
    // List comments survive a reload; only the stored comments, the folders and the case index are
    // replaced.
    foldedKeys_.clear();
    // Lists written elsewhere separate with "\".
    for (const PictureListLine& line : parsePictureListText(fileText)) {
        const QString name = QString(line.name).replace(u'\\', separator);
        // Names ending in a slash are folder lines and are kept only when absolute. Other lines
        // are comments re-keyed through commentKey, so a full path in the file shrinks to its
        // folder and file name.
        if (!name.endsWith(separator)) {
            const QString key = commentKey(name);
            const QString comment = commentText(line.comment);
            if (!key.isEmpty() && !comment.isEmpty())
                storeLocked(key, comment);
        } else if (name.startsWith(separator)) {
            addFolderOf(name);
        }
    }
}

Outcome CommentStore::save() const
{
    const QMutexLocker lock(&mutex_);
    // A store that was never loaded has no file, so saving does nothing.
    if (listFile_.isEmpty())
        return Outcome::success();
    // The file existed but could not be read, and writing it would discard comments never loaded,
    // so saving fails instead.
    if (loadFailed_)
        return updateFailure();
    if (contents_.stored.isEmpty()) {
        // Otherwise the last comment removed would come back at the next start.
        if (QFile::exists(listFile_) && !QFile::remove(listFile_))
            return updateFailure();
        return Outcome::success();
    }

    QString lines;
    // The comment lines come first, followed by one line for each folder with an empty comment.
    for (auto comment = contents_.stored.cbegin(); comment != contents_.stored.cend(); ++comment)
        lines += commentLine(comment.key(), comment.value());
    // Quoted only when the folder holds a separator, so that it reads back whole.
    for (const QString& folder : contents_.folders)
        lines += pictureListLine(folder, {});
    if (!writeText(listFile_, lines))
        return updateFailure();
    return Outcome::success();
}

bool CommentStore::setCommentLocked(const QString& path, const QString& comment)
{
    const QString key = commentKey(path);
    if (key.isEmpty())
        return false;
    const QString line = commentText(comment);
    if (line.isEmpty()) {
        // Also the comment the picture showed through a key of another letter case, which
        // would come back otherwise.
        bool removed = false;
        // Removal repeats until storedKeyOf finds nothing, because dropping the exact key can
        // leave a single other-case key that resolves next.
        for (QString storedKey = storedKeyOf(path); !storedKey.isEmpty(); storedKey = storedKeyOf(path)) {
            removeLocked(storedKey);
            removed = true;
        }
        return removed;
    }
    const bool changed = contents_.stored.value(key) != line;
    storeLocked(key, line);
    // Storing the same text again reports a change only when the folder is new.
    return addFolderOf(path) || changed;
}

QString CommentStore::copyCommentLocked(const QString& from, const QString& to)
{
    // The source may resolve through another-case key, while the target gets its own exact key. An
    // empty return means nothing was copied.
    const QString fromKey = storedKeyOf(from);
    const QString toKey = commentKey(to);
    if (fromKey.isEmpty() || toKey.isEmpty())
        return {};
    storeLocked(toKey, contents_.stored.value(fromKey));
    addFolderOf(to);
    return fromKey;
}

QString CommentStore::storedKeyOf(const QString& path) const
{
    const QString key = commentKey(path);
    if (key.isEmpty())
        return {};
    if (contents_.stored.contains(key))
        return key;
    const QList<QString> sameButCase = foldedKeys_.values(key.toCaseFolded());
    // Exactly one other-case key is required. With both "2004/A.jpg" and "2004/a.JPG" stored,
    // "2004/a.jpg" resolves to neither.
    if (sameButCase.size() != 1 || namesAnotherFileBeside(path, sameButCase.constFirst()))
        return {};
    return sameButCase.constFirst();
}

void CommentStore::storeLocked(const QString& key, const QString& comment)
{
    // foldedKeys_ gets an entry only on a key's first store, so it holds one pair for each stored
    // key and a replaced comment adds no duplicate.
    if (!contents_.stored.contains(key))
        foldedKeys_.insert(key.toCaseFolded(), key);
    contents_.stored.insert(key, comment);
}

void CommentStore::removeLocked(const QString& key)
{
    // The folded pair goes only when a comment was actually removed, which keeps both maps in
    // step.
    if (contents_.stored.remove(key) > 0)
        foldedKeys_.remove(key.toCaseFolded(), key);
}

bool CommentStore::addFolderOf(const QString& path)
{
    const QString folder = commentFolder(path);
    if (folder.isEmpty())
        return false;
    // folders stays sorted and unique: adding "/b/x.jpg" to ["/a/", "/c/"] inserts "/b/" between
    // them. An existing folder returns false.
    const auto place = std::lower_bound(contents_.folders.begin(), contents_.folders.end(), folder);
    if (place != contents_.folders.end() && *place == folder)
        return false;
    contents_.folders.insert(place, folder);
    return true;
}

void CommentStore::tellChanged() const
{
    std::function<void()> listener;
    {
        const QMutexLocker lock(&mutex_);
        // The listener is copied under the lock and called without it, so it can call back into
        // the store's locking methods.
        listener = changeListener_;
    }
    if (listener)
        listener();
}

Outcome CommentStore::updateFailure() const
{
    return Outcome::failure(formatMessage(text(listNotUpdatedText), {listFile_}));
}

} // namespace glimmora
