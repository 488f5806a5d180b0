#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace glimmora {

// An ordered list of full paths with a current index. Reading wraps around, so that next and
// previous in the views can step past either end.
class PathArray {
public:
    int count() const { return int(paths_.size()); }
    bool isEmpty() const { return paths_.isEmpty(); }

    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

    // Ignores empty paths and negative indexes. An index at or past the end first fills the
    // gap with empty paths.
    void set(int index, const QString& path);
    void add(const QString& path) { set(count(), path); }

    // The path at index modulo count (get(-1) is the last, get(count()) the first); the empty
    // text when the array is empty.
    QString get(int index) const;

    // The first index at or after start holding exactly this path; -1 when there is none or
    // start is out of range.
    int find(const QString& path, int start = 0) const;
    bool contains(const QString& path) const { return find(path) >= 0; }

    // Returns the index removed, or -1 when it was out of range.
    int removeAt(int index);
    void removeAll(const QString& path);
    // Removes every slot holding one of the paths, in one pass over the array.
    void removeAllOf(const QSet<QString>& paths);
    void clear();
    void appendAll(const PathArray& other);

    // Case-insensitive order in the user's locale, by the full path or by the file name.
    void sortByPath();
    void sortByName();

    const QList<QString>& paths() const { return paths_; }

    bool operator==(const PathArray&) const = default;

private:
    QList<QString> paths_;
    int currentIndex_ = 0;
};

} // namespace glimmora
