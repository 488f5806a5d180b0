/*
 * Holds a list's entries, selection and list-file entries, and derives text and orderings from
 * them. title picks a text by kind and picture count. selectedInListOrder puts the selection in
 * the order of the entries. picturesToWorkOn prefers a non-empty action list to the current
 * selection.
 */
#include "PictureList.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QSet>

namespace glimmora {
namespace {

// The title text of a kind; the lists of one similar or one marked picture have a text of
// their own.
int titleTextNumber(ListKind kind, int count)
{
    switch (kind) {
    case ListKind::CommandLine:
        return 33003;
    case ListKind::SearchResult:
        return 32998;
    case ListKind::DuplicateNames:
        return 33001;
    case ListKind::DifferentNames:
        return 33626;
    case ListKind::SimilarPictures:
        // A count of 0 or 1 takes the singular text, 2 and more the plural one.
        return count < 2 ? 32999 : 33000;
    case ListKind::DragAndDrop:
        return 33499;
    case ListKind::Marked:
        return count < 2 ? 33593 : 33598;
    case ListKind::Folder:
    case ListKind::NoFolder:
        break;
    }
    // Folder, NoFolder and any value outside the enum share this text.
    return 32996;
}

} // namespace

void PictureList::clear()
{
    entries_.clear();
    listFileEntries_.clear();
}

void PictureList::remove(const QString& path)
{
    selection_.removeAll(path);
    entries_.removeAll(path);
}

void PictureList::selectOnly(const QString& path)
{
    selection_.clear();
    selection_.add(path);
}

QString PictureList::title(const QString& folder) const
{
    // The count both chooses the text and fills its first argument; folder fills the second.
    return formatMessage(text(titleTextNumber(kind_, count())), {count(), folder});
}

QStringList PictureList::selectedInListOrder() const
{
    const QStringList& selected = selection_.paths();
    // The set makes each membership test quick; a selected path listed twice in the entries
    // appears twice in the result.
    const QSet<QString> chosen(selected.cbegin(), selected.cend());
    QStringList ordered;
    for (const QString& path : entries_.paths()) {
        if (chosen.contains(path))
            ordered.append(path);
    }
    return ordered;
}

QStringList picturesToWorkOn(const PictureList& actionList, const PictureList& current)
{
    return actionList.entries().isEmpty() ? current.selectedInListOrder() : actionList.entries().paths();
}

} // namespace glimmora
