/*
 * Carries out the marker commands on the marked list, whose entries are the marked pictures. Each
 * command builds a set of paths so that membership tests stay fast on long lists, then either
 * appends the pictures that are not marked yet or removes the given ones. Each command decides its
 * result by comparing the marked list's count before and after. The can* functions answer from the
 * same sets without changing anything.
 */
#include "MarkedList.h"

#include <QSet>

#include <algorithm>

namespace glimmora {
namespace {

// Lists can hold many thousands of pictures, so membership goes through a set.
QSet<QString> pathSet(const PathArray& pictures)
{
    return QSet<QString>(pictures.paths().cbegin(), pictures.paths().cend());
}

// Appends the pictures that are not marked yet, each once; returns whether there was any.
bool appendUnmarked(PictureList& marked, const PathArray& pictures)
{
    // The set grows as paths are added, so a path given twice is appended once.
    QSet<QString> known = pathSet(marked.entries());
    const int before = marked.count();
    for (const QString& path : pictures.paths()) {
        if (!path.isEmpty() && !known.contains(path)) {
            known.insert(path);
            marked.entries().add(path);
        }
    }
    return marked.count() != before;
}

// Unmarks the pictures, also in the marked list's own selection; returns whether any was marked.
bool removeMarked(PictureList& marked, const QSet<QString>& pictures)
{
    const int before = marked.count();
    // Removing the paths from the selection as well keeps it from naming pictures that are no
    // longer in the marked list.
    marked.entries().removeAllOf(pictures);
    marked.selection().removeAllOf(pictures);
    return marked.count() != before;
}

} // namespace

bool setMarker(PictureList& marked, const PathArray& selection) { return appendUnmarked(marked, selection); }

bool resetMarker(PictureList& marked, const PathArray& selection)
{
    return removeMarked(marked, pathSet(selection));
}

bool reverseMarker(PictureList& marked, const PathArray& selection)
{
    // Every path is sorted against the marking as it was before the command, so the two groups are
    // disjoint and the order of the removal and the append does not matter.
    const QSet<QString> wasMarked = pathSet(marked.entries());
    PathArray toMark;
    QSet<QString> toUnmark;
    for (const QString& path : selection.paths()) {
        if (wasMarked.contains(path))
            toUnmark.insert(path);
        else
            toMark.add(path);
    }
    const bool unmarked = removeMarked(marked, toUnmark);
    const bool newlyMarked = appendUnmarked(marked, toMark);
    return unmarked || newlyMarked;
}

bool markAll(PictureList& marked, const PathArray& pictures) { return appendUnmarked(marked, pictures); }

bool unmarkAll(PictureList& marked, const PathArray& pictures)
{
    return removeMarked(marked, pathSet(pictures));
}

bool resetMarkedList(PictureList& marked)
{
    // Emptying an empty list reports false, so the views are not refreshed for nothing.
    const bool hadMarked = marked.count() > 0;
    marked.clear();
    marked.selection().clear();
    return hadMarked;
}

bool canChangeMarkers(const PictureList& current, bool markersInUse)
{
    return markersInUse && current.kind() != ListKind::Marked && !current.selection().isEmpty();
}

bool canMarkAll(const PictureList& marked, const PathArray& pictures)
{
    const QSet<QString> known = pathSet(marked.entries());
    return std::any_of(pictures.paths().cbegin(), pictures.paths().cend(),
                       [&known](const QString& path) { return !known.contains(path); });
}

bool canUnmarkAll(const PictureList& marked, const PathArray& pictures)
{
    const QSet<QString> known = pathSet(marked.entries());
    return std::any_of(pictures.paths().cbegin(), pictures.paths().cend(),
                       [&known](const QString& path) { return known.contains(path); });
}

bool canResetMarkedList(const PictureList& marked) { return marked.count() > 0; }

} // namespace glimmora
