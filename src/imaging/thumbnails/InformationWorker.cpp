/*
 * Reads the column entries of each picture on the worker's thread and hands them to the list as
 * columnReady signals. reload() only raises a flag, which the item loop takes between items.
 */
#include "InformationWorker.h"

namespace glimmora {

InformationWorker::InformationWorker(ColumnReader readColumns, QStringList paths, QObject* parent)
    : ListWorker(std::move(paths), parent), readColumns_(std::move(readColumns))
{
}

InformationWorker::~InformationWorker()
{
    stopAndWait();
}

void InformationWorker::reload()
{
    reloadRequested_ = true;
    wakeUp();
}

void InformationWorker::makeItem(int index, const QString& path)
{
    const QList<std::pair<int, QString>> columns = readColumns_(path);
    deliver([this, index, columns] {
        for (const auto& [column, text] : columns)
            emit columnReady(index, column, text);
    });
}

void InformationWorker::takeRequests()
{
    // Clearing the flag while testing it folds several reloads into one.
    if (!reloadRequested_.exchange(false))
        return;
    deliver([this] { emit reloadStarted(); });
    forgetAllItems();
}

} // namespace glimmora
