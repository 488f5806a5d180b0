#pragma once

#include "FormatRegistry.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace glimmora {

// How many of the selected pictures are of one format, and their size in bytes.
struct FormatTally {
    QString name;
    qint64 pictures = 0;
    qint64 bytes = 0;
};

// The selected pictures counted by format.
struct SelectionStatistics {
    // One per readable format, in registration order.
    QList<FormatTally> formats;
    // Every selected picture, also those of no listed format.
    qint64 pictures = 0;
    // The sizes of the listed formats, in kilobytes begun: a total of 2048 bytes is 3 KB; 0
    // when they add up to nothing.
    qint64 kilobytes = 0;

    qint64 averageKilobytes() const { return pictures > 0 ? kilobytes / pictures : 0; }
};

// Counts the pictures of every readable format of the registry that has a name, leaving out the
// camera preview format, whose files count as JPEG pictures.
SelectionStatistics selectionStatistics(const QStringList& pictures, const FormatRegistry& registry);

// "4  (12 KB)": the count and the kilobytes begun; the count alone when the size is 0.
QString formatTallyText(const FormatTally& tally, const QLocale& locale = QLocale());

} // namespace glimmora
