#pragma once

#include "jpeg/ExifEntry.h"

#include <QList>

namespace glimmora::test {

// How many entries the tree holds, at every depth.
inline qsizetype entriesInTree(const QList<ExifEntry>& entries)
{
    qsizetype count = entries.size();
    for (const ExifEntry& entry : entries)
        count += entriesInTree(entry.children);
    return count;
}

} // namespace glimmora::test
