/*
 * Counts a picture selection per readable format. selectionStatistics walks the registry's
 * descriptors in registration order, skips those isListed rejects, and has tallyOf scan every path
 * for each remaining one. The listed tallies' bytes are summed into a total in kilobytes begun.
 * Camera preview files are counted under the format registered as the same as the JPEG extension,
 * and formatTallyText renders one tally for display.
 */
#include "SelectionStatistics.h"

#include "SizeText.h"

#include "core/MessageFormat.h"

#include <QFileInfo>

namespace glimmora {
namespace {

const QString jpegExtension = QStringLiteral(".jpg");
const QString previewExtension = QStringLiteral(".thm");

bool isListed(const FormatDescriptor& descriptor)
{
    return descriptor.readable && !descriptor.name.isEmpty()
           && descriptor.firstExtension.compare(previewExtension, Qt::CaseInsensitive) != 0;
}

FormatTally tallyOf(const FormatDescriptor& descriptor, const QStringList& pictures, const FormatRegistry& registry)
{
    // Only the format that the registry treats as ".jpg" also takes the ".thm" preview files, so
    // previews never get a tally of their own.
    const bool takesPreviews = registry.sameFormat(descriptor.firstExtension, jpegExtension);
    FormatTally tally{descriptor.name};
    for (const QString& path : pictures) {
        if (registry.sameFormat(path, descriptor.firstExtension)
            || (takesPreviews && registry.sameFormat(path, previewExtension))) {
            ++tally.pictures;
            tally.bytes += QFileInfo(path).size();
        }
    }
    return tally;
}

} // namespace

SelectionStatistics selectionStatistics(const QStringList& pictures, const FormatRegistry& registry)
{
    SelectionStatistics statistics;
    // Counts the whole list, including paths no listed format matched, so it can exceed the sum of
    // the tallies.
    statistics.pictures = pictures.size();
    qint64 totalBytes = 0;
    for (const FormatDescriptor& descriptor : registry.descriptors()) {
        if (!isListed(descriptor))
            continue;
        statistics.formats.append(tallyOf(descriptor, pictures, registry));
        totalBytes += statistics.formats.constLast().bytes;
    }
    // The total is rounded up once rather than per tally: three tallies of 100 bytes give 300
    // bytes, so 1 KB, not 3.
    statistics.kilobytes = kilobytesBegun(totalBytes);
    return statistics;
}

QString formatTallyText(const FormatTally& tally, const QLocale& locale)
{
    // A size of 0 bytes, from no matching pictures or only empty files, shows the count alone.
    if (tally.bytes == 0)
        return formatMessage(QStringLiteral("%1!d!"), {tally.pictures});
    return formatMessage(QStringLiteral("%1!d!  (%2)"), {tally.pictures, fileSizeText(tally.bytes, locale)});
}

} // namespace glimmora
