#pragma once

#include "PictureList.h"

#include "core/DelayedWrite.h"

#include <QList>
#include <QString>

#include <functional>

namespace glimmora {

class PictureReader;

// The picture lists kept from one run to the next, each in its file of the personal folder. A
// list that changed is written again a moment later, so that a crash or a killed session keeps
// it, and every list is written at the end of the run.
class PersonalListFiles {
public:
    // tell hears of each failed write.
    PersonalListFiles(PictureReader& reader, std::function<void(const QString& failure)> tell);

    // The list is kept in the file; it must outlive this object.
    void add(const QString& file, PictureList& list);
    // Fills each list from its file.
    void readAll();
    // Starts the wait before the write when a list differs from what its file holds, and has
    // changed since it was last looked at. Cheap while nothing changed, so that it can be asked
    // often rather than at every place a list changes.
    void noticeChanges();
    bool isWaiting() const { return delayed_.isWaiting(); }
    // Writes every list at once, whatever waits.
    void writeAll();

private:
    struct KeptList {
        QString file;
        PictureList* list;
        QList<QString> inFile;   // what the file holds, as far as this run knows
        QList<QString> noticed;  // the entries when they were last looked at
    };

    // Writes the lists that differ from their files; the first failure is given.
    Outcome writeChanged();
    Outcome write(KeptList& kept);

    PictureReader& reader_;
    const std::function<void(const QString&)> tell_;
    QList<KeptList> lists_;
    DelayedWrite delayed_;
};

} // namespace glimmora
