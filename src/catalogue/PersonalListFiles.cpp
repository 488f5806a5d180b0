/*
 * Keeps each registered picture list in step with its file. readAll fills the lists and records
 * their paths twice, as what the file holds and as what was last noticed. noticeChanges compares
 * the lists with those copies and starts the delayed write. writeChanged and writeAll hand lists
 * to the reader. inFile moves only after a successful write, so a list whose write failed stays
 * different and is written again next time.
 */
#include "PersonalListFiles.h"

#include "PictureReader.h"

namespace glimmora {

// Members initialise in declaration order, so tell_ copies tell before delayed_ takes it by move.
PersonalListFiles::PersonalListFiles(PictureReader& reader, std::function<void(const QString& failure)> tell)
    : reader_(reader), tell_(tell), delayed_([this] { return writeChanged(); }, std::move(tell))
{
}

void PersonalListFiles::add(const QString& file, PictureList& list) { lists_.append(KeptList{file, &list, {}, {}}); }

void PersonalListFiles::readAll()
{
    for (KeptList& kept : lists_) {
        reader_.readPersonalList(kept.file, *kept.list);
        kept.inFile = kept.noticed = kept.list->entries().paths();
    }
}

void PersonalListFiles::noticeChanges()
{
    bool changed = false;
    for (KeptList& kept : lists_) {
        // Lists share their entries with these copies until they change, so comparing the
        // unchanged ones costs nothing.
        const QList<QString>& entries = kept.list->entries().paths();
        if (entries == kept.noticed)
            continue;
        kept.noticed = entries;
        // A list that went back to what its file holds starts no wait, yet its noticed copy still
        // moves on.
        changed = changed || entries != kept.inFile;
    }
    if (changed)
        delayed_.changed();
}

void PersonalListFiles::writeAll()
{
    // Cancelled first so that a pending delayed write does not run again after this one.
    delayed_.cancel();
    for (KeptList& kept : lists_) {
        if (const Outcome written = write(kept); !written)
            tell_(written.error());
    }
}

Outcome PersonalListFiles::writeChanged()
{
    Outcome first = Outcome::success();
    for (KeptList& kept : lists_) {
        if (kept.list->entries().paths() == kept.inFile)
            continue;
        // Every differing list is still written after a failure; only the first failure is
        // returned.
        if (const Outcome written = write(kept); !written && first)
            first = written;
    }
    return first;
}

Outcome PersonalListFiles::write(KeptList& kept)
{
    // Taken before the write, so that inFile gets the paths that went into the file.
    const QList<QString> entries = kept.list->entries().paths();
    const Outcome written = reader_.writePersonalList(kept.file, *kept.list);
    if (written)
        kept.inFile = entries;
    return written;
}

} // namespace glimmora
