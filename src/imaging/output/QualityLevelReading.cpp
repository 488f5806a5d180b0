/*
 * Keeps the estimate of the last path asked for and turns an estimate into the page's text.
 */
#include "QualityLevelReading.h"

#include "QualityEstimate.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

namespace glimmora {

int QualityLevelReading::qualityOf(const QString& path)
{
    // A different path costs a new estimate, and asking again for the same one reuses it.
    if (path != path_) {
        quality_ = estimateQuality(path, formats_);
        path_ = path;
    }
    return quality_;
}

QString QualityLevelReading::text(const QString& path, int quality)
{
    // Both negative results, unknown and not offered, give the message naming the path.
    if (quality < 0)
        return formatMessage(glimmora::text(33416), {path});
    return formatMessage(glimmora::text(33275), {quality});
}

} // namespace glimmora
