#include "CommentStore.h"

#include "PictureListText.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "core/TextFile.h"

#include <QFile>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>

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
    return line.trimmed();
}

QString quoted(const QString& field)
{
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
    if (folder.size() < 2)
        return folder;
    return folder.sliced(folder.lastIndexOf(separator, folder.size() - 2) + 1);
}

// The full path the key stands for in the first folder that fits it, or nothing.
QString pathOfKey(const QString& key, const QStringList& folders)
{
    const qsizetype split = key.indexOf(separator);
    if (split < 0)
        return {};
    const QString keyFolder = key.first(split + 1);
    const auto found = std::find_if(folders.cbegin(), folders.cend(), [&keyFolder](const QString& folder) {
        return lastComponent(folder).compare(keyFolder, Qt::CaseInsensitive) == 0;
    });
    return found == folders.cend() ? QString() : *found + key.sliced(split + 1);
}

} // namespace

QString CommentStore::commentKey(const QString& path)
{
    if (path.size() < 5 || path.size() > longestPath)
        return {};
    const QString lower = path.toLower();
    const qsizetype lastSlash = lower.lastIndexOf(separator);
    const qsizetype keySlash = lastSlash > 0 ? lower.lastIndexOf(separator, lastSlash - 1) : -1;
    return keySlash < 0 ? lower : lower.sliced(keySlash + 1);
}

QString CommentStore::commentFolder(const QString& path)
{
    if (!path.startsWith(separator))
        return {};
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
    const QMutexLocker lock(&mutex_);
    const auto stored = contents_.stored.constFind(key);
    if (stored == contents_.stored.cend())
        return contents_.list.value(key);
    addFolderOf(path);
    return *stored;
}

void CommentStore::setComment(const QString& path, const QString& comment)
{
    const QMutexLocker lock(&mutex_);
    setCommentLocked(path, comment);
}

void CommentStore::appendComment(const QString& path, const QString& comment)
{
    const QString key = commentKey(path);
    const QString addition = commentText(comment);
    if (key.isEmpty() || addition.isEmpty())
        return;
    const QMutexLocker lock(&mutex_);
    const QString old = contents_.stored.value(key);
    contents_.stored.insert(key, old.isEmpty() ? addition : old + u' ' + addition);
    addFolderOf(path);
}

void CommentStore::copyComment(const QString& from, const QString& to)
{
    const QMutexLocker lock(&mutex_);
    copyCommentLocked(from, to);
}

void CommentStore::moveComment(const QString& from, const QString& to)
{
    const QString fromKey = commentKey(from);
    const QMutexLocker lock(&mutex_);
    if (copyCommentLocked(from, to) && fromKey != commentKey(to))
        contents_.stored.remove(fromKey);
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
        snapshot = contents_;
    }

    QStringList paths;
    QSet<QString> found;  // in lower case
    const auto addMatches = [&](const auto& comments) {
        for (auto comment = comments.cbegin(); comment != comments.cend(); ++comment) {
            if (!pattern.match(comment.value().toLower()).hasMatch())
                continue;
            const QString path = pathOfKey(comment.key(), snapshot.folders);
            if (path.isEmpty() || found.contains(path.toLower()))
                continue;
            found.insert(path.toLower());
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
    // Lists written elsewhere separate with "\".
    for (const PictureListLine& line : parsePictureListText(fileText)) {
        const QString name = QString(line.name).replace(u'\\', separator);
        if (!name.endsWith(separator))
            setCommentLocked(name, line.comment);
        else if (name.startsWith(separator))
            addFolderOf(name);
    }
}

Outcome CommentStore::save() const
{
    const QMutexLocker lock(&mutex_);
    if (listFile_.isEmpty())
        return Outcome::success();
    if (loadFailed_)
        return updateFailure();
    if (contents_.stored.isEmpty()) {
        // Otherwise the last comment removed would come back at the next start.
        if (QFile::exists(listFile_) && !QFile::remove(listFile_))
            return updateFailure();
        return Outcome::success();
    }

    QString lines;
    for (auto comment = contents_.stored.cbegin(); comment != contents_.stored.cend(); ++comment)
        lines += commentLine(comment.key(), comment.value());
    // Quoted only when the folder holds a separator, so that it reads back whole.
    for (const QString& folder : contents_.folders)
        lines += pictureListLine(folder, {});
    if (!writeText(listFile_, lines))
        return updateFailure();
    return Outcome::success();
}

void CommentStore::setCommentLocked(const QString& path, const QString& comment)
{
    const QString key = commentKey(path);
    if (key.isEmpty())
        return;
    const QString line = commentText(comment);
    if (line.isEmpty()) {
        contents_.stored.remove(key);
        return;
    }
    contents_.stored.insert(key, line);
    addFolderOf(path);
}

bool CommentStore::copyCommentLocked(const QString& from, const QString& to)
{
    const QString fromKey = commentKey(from);
    const QString toKey = commentKey(to);
    if (fromKey.isEmpty() || toKey.isEmpty())
        return false;
    const auto stored = contents_.stored.constFind(fromKey);
    if (stored == contents_.stored.cend())
        return false;
    contents_.stored.insert(toKey, *stored);
    addFolderOf(to);
    return true;
}

void CommentStore::addFolderOf(const QString& path)
{
    const QString folder = commentFolder(path);
    if (folder.isEmpty())
        return;
    const auto place = std::lower_bound(contents_.folders.begin(), contents_.folders.end(), folder);
    if (place == contents_.folders.end() || *place != folder)
        contents_.folders.insert(place, folder);
}

Outcome CommentStore::updateFailure() const
{
    return Outcome::failure(formatMessage(text(listNotUpdatedText), {listFile_}));
}

} // namespace glimmora
