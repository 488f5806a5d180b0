#pragma once

#include <QString>

namespace glimmora {

class FormatRegistry;

// What the quality page shows for the picture on screen: the estimate is made once for a path
// and kept until another picture is shown, since it costs seven encodings of the picture.
class QualityLevelReading {
public:
    explicit QualityLevelReading(const FormatRegistry& formats) : formats_(formats) {}

    // The estimate for the picture (0 to 100, or negative when there is none).
    int qualityOf(const QString& path);

    // "Quality level=%d", or the message that no quality level could be determined.
    static QString text(const QString& path, int quality);

private:
    const FormatRegistry& formats_;
    QString path_;
    int quality_ = 0;
};

} // namespace glimmora
