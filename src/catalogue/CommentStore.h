#pragma once

#include "core/Outcome.h"

#include <QHash>
#include <QMap>
#include <QMultiHash>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

namespace glimmora {

// The comments of pictures. A comment is kept under the picture's comment key (its folder name
// and file name), so that a picture keeps its comment when the tree above it is moved, and two
// pictures of the same name in folders of the same name share one comment. Keys keep their
// letter case, as paths do here; earlier versions wrote them in lower case, so a picture whose
// key is not stored takes the comment of the one stored key that differs from its own only in
// case, unless that key names another file beside the picture.
// Stored comments are kept in the comment list file; list comments come from the comment column
// of picture list files and live only as long as the lists that read them.
//
// One store serves the whole run. Everything runs on the user-interface thread except
// findByComment, which the picture search calls from its worker; every operation therefore takes
// the store's lock.
class CommentStore {
public:
    // Paths longer than the system's longest path have no key.
    static constexpr qsizetype longestPath = 4095;

    // The last two components of the path; empty for paths shorter than 5 or longer than
    // longestPath characters.
    static QString commentKey(const QString& path);
    // The folder of an absolute path, up to and including its last "/", in its own case (a
    // lower-cased folder could not be found again); empty for other paths.
    static QString commentFolder(const QString& path);
    // The comment list of a personal folder (which ends with "/").
    static QString listFileIn(const QString& personalFolder);

    CommentStore() = default;
    CommentStore(const CommentStore&) = delete;
    CommentStore& operator=(const CommentStore&) = delete;

    // The stored comment, else the list comment, else an empty text. A picture found with a
    // stored comment makes its folder known to findByComment.
    QString getComment(const QString& path);
    // Leading and trailing white space is dropped; an empty comment removes the stored one (also
    // one getComment found under a key of another letter case).
    void setComment(const QString& path, const QString& comment);
    // The stored comment, a blank and the new text; only the text when there was none. An empty
    // text changes nothing.
    void appendComment(const QString& path, const QString& comment);
    // When both paths have keys and the first has a stored comment, the second gets it too.
    void copyComment(const QString& from, const QString& to);
    // As copyComment, and the first loses its stored comment (unless both share one key).
    void moveComment(const QString& from, const QString& to);

    QString listComment(const QString& path) const;
    // An empty text removes the list comment.
    void setListComment(const QString& path, const QString& comment);
    void clearListComments();

    // Hears of every change of what save() writes; may be called on any thread that changes the
    // store, never with the store locked.
    void setChangeListener(std::function<void()> listener);

    // The pictures whose comment, in lower case, matches the pattern (which should therefore be
    // in lower case too): first those with a list comment, then those with a stored one. A key
    // becomes a full path through the first known comment folder whose last component is the
    // key's folder name (in the key's case, else ignoring case); keys without such a folder give
    // nothing. Each path is given once. Safe to call from a worker thread.
    QStringList findByComment(const QRegularExpression& pattern) const;

    // Reads the comment list file into the store; a missing file gives an empty store. A file
    // that is there but cannot be read is never written over: save() then fails, so that the
    // comments in it survive the run.
    void load(const QString& listFile);
    // Writes every stored comment and comment folder to the list file, or deletes the file when
    // no stored comment is left. Does nothing for a store that was never loaded. A failure gives
    // message 32902 with the file's path, and the old file stays as it was.
    Outcome save() const;
    const QString& listFile() const { return listFile_; }

private:
    // What the picture search works on: the maps are shared, not copied, until the next change.
    struct Contents {
        QMap<QString, QString> stored;
        QHash<QString, QString> list;
        QStringList folders;  // sorted
    };

    // These expect the lock to be held; those giving a boolean tell whether the store changed.
    bool setCommentLocked(const QString& path, const QString& comment);
    // The stored key whose comment went to the new path, or nothing when none was copied.
    QString copyCommentLocked(const QString& from, const QString& to);
    // The key the path's stored comment is kept under: its own, else the one of another case
    // (see above); empty when it has none.
    QString storedKeyOf(const QString& path) const;
    void storeLocked(const QString& key, const QString& comment);
    void removeLocked(const QString& key);
    bool addFolderOf(const QString& path);
    Outcome updateFailure() const;

    void tellChanged() const;

    mutable QMutex mutex_;
    Contents contents_;
    // The stored keys by their case-folded form.
    QMultiHash<QString, QString> foldedKeys_;
    std::function<void()> changeListener_;
    QString listFile_;
    bool loadFailed_ = false;
};

} // namespace glimmora
