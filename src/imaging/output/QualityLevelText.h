#pragma once

#include <QString>

namespace glimmora {

// What the quality page says of a picture's estimate (0 to 100, or negative when there is none):
// "Quality level=%d", or the message that no quality level could be determined.
QString qualityLevelText(const QString& path, int quality);

} // namespace glimmora
