/*
 * Implements the path array's editing, wrap-around reading and sorting. Sorting hands the paths to
 * the locale-aware sort with a function that picks either the whole path or just the file name
 * after the last "/".
 */
#include "PathArray.h"

#include "LocaleOrder.h"

namespace glimmora {
namespace {

QStringView wholePath(QStringView path) { return path; }

QStringView fileNamePart(QStringView path) { return path.sliced(path.lastIndexOf(u'/') + 1); }

} // namespace

void PathArray::set(int index, const QString& path)
{
    if (path.isEmpty() || index < 0)
        return;
    if (index < count()) {
        paths_[index] = path;
        return;
    }
    // With count 2, set(4, "x") resizes to 4, leaving empty paths at 2 and 3, and then appends "x"
    // at 4.
    paths_.resize(index);
    paths_.append(path);
}

QString PathArray::get(int index) const
{
    if (paths_.isEmpty())
        return {};
    // With count 3, get(-1) gives -1 % 3 = -1, moved up to 2, the last path; get(3) gives 0, the
    // first.
    const int wrapped = index % count();
    return paths_[wrapped < 0 ? wrapped + count() : wrapped];
}

int PathArray::find(const QString& path, int start) const
{
    if (start < 0 || start >= count())
        return -1;
    return int(paths_.indexOf(path, start));
}

int PathArray::removeAt(int index)
{
    if (index < 0 || index >= count())
        return -1;
    paths_.removeAt(index);
    return index;
}

void PathArray::removeAll(const QString& path) { paths_.removeAll(path); }

void PathArray::removeAllOf(const QSet<QString>& paths)
{
    paths_.removeIf([&paths](const QString& path) { return paths.contains(path); });
}

void PathArray::clear()
{
    paths_.clear();
    // The current index is reset only here; removing single paths leaves it unchanged.
    currentIndex_ = 0;
}

void PathArray::appendAll(const PathArray& other)
{
    // A copy, so that an array can append itself.
    const QList<QString> added = other.paths_;
    for (const QString& path : added)
        add(path);
}

void PathArray::sortByPath() { sortInLocaleOrder(paths_, wholePath); }

void PathArray::sortByName() { sortInLocaleOrder(paths_, fileNamePart); }

} // namespace glimmora
