/*
 * Turns an estimate into text: any negative value names the path, anything else shows the number.
 */
#include "QualityLevelText.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

namespace glimmora {

QString qualityLevelText(const QString& path, int quality)
{
    if (quality < 0)
        return formatMessage(text(33416), {path});
    return formatMessage(text(33275), {quality});
}

} // namespace glimmora
