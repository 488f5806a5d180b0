/*
 * Registers the formats the program handles by itself, each through a factory that makes a fresh
 * format object per call. Plain formats carry a name, an extension list, a string-table
 * description and a capability mask. JPEG objects also share one properties text, which holds the
 * default qualities that JpegQualities parses and builds.
 */
#include "BuiltInFormats.h"

#include "core/NumberText.h"
#include "core/StringTable.h"

#include <memory>

namespace glimmora {
namespace {

constexpr quint32 everything = 0xFFFF;

// A built-in format as the registry sees it; what each can do with files comes with the
// decoders and writers of the format.
class BuiltInFormat : public PictureFormat {
public:
    BuiltInFormat(QString name, QString extensions, int descriptionText, quint32 capabilities)
        : name_(std::move(name)), extensions_(std::move(extensions)), descriptionText_(descriptionText),
          capabilities_(capabilities)
    {
    }

    QString extensions() const override { return extensions_; }
    QString name() const override { return name_; }
    QString description() const override { return text(descriptionText_); }
    quint32 capabilities() const override { return capabilities_; }

private:
    QString name_;
    QString extensions_;
    int descriptionText_;
    quint32 capabilities_;
};

// The JPEG format keeps its default qualities for the whole run: every object made for a job
// shares them. The camera preview variant has none: it is never written.
class JpegFormat final : public BuiltInFormat {
public:
    // Every JpegFormat made by the registered factory holds the same shared text, so setProperties
    // on one is seen by all the others.
    explicit JpegFormat(std::shared_ptr<QString> properties)
        : BuiltInFormat(QStringLiteral("Jpeg"), QStringLiteral(".jpg;.jpeg;.jpe"), 33414, everything),
          properties_(std::move(properties))
    {
    }

    void setProperties(const QString& properties) override { *properties_ = properties; }
    QString properties() const override { return *properties_; }

private:
    std::shared_ptr<QString> properties_;
};

FormatFactory builtIn(const char* name, const char* extensions, int descriptionText, quint32 capabilities)
{
    // The lambda copies the pointers, not the text; each call builds the QStrings anew from them.
    return [=] {
        return std::make_unique<BuiltInFormat>(QString::fromLatin1(name), QString::fromLatin1(extensions),
                                               descriptionText, capabilities);
    };
}

} // namespace

JpegQualities JpegQualities::fromProperties(const QString& properties)
{
    JpegQualities qualities;
    if (properties.isEmpty())
        return qualities;
    const QStringList parts = properties.split(QLatin1Char(','));
    // Each part is clamped to 0..100: a part read as 150 gives 100, one read as -5 gives 0.
    qualities.luminance = std::clamp(leadingDecimal(parts.value(0)), 0, 100);
    qualities.chrominance = std::clamp(leadingDecimal(parts.value(1)), 0, 100);
    return qualities;
}

// Example: luminance 75 and chrominance 60 give "75,60", which fromProperties reads back to the
// same pair.
QString JpegQualities::toProperties() const { return QStringLiteral("%1,%2").arg(luminance).arg(chrominance); }

void registerBuiltInFormats(FormatRegistry& registry, SettingsStore& settings, bool multimedia)
{
    // Made once per registration and kept alive by the factory lambda and by every JpegFormat it
    // creates.
    const auto jpegProperties = std::make_shared<QString>();
    registry.registerFormat([jpegProperties] { return std::make_unique<JpegFormat>(jpegProperties); }, false, settings);
    // The preview variant takes every capability except CanWrite.
    registry.registerFormat(builtIn("Jpeg", ".thm", 33414, everything & ~quint32(FormatCapability::CanWrite)), false,
                            settings);
    registry.registerFormat(builtIn("BMP", ".bmp", 33415, FormatCapability::CanWrite), false, settings);
    // Video and MP3 are registered as read-only.
    if (multimedia) {
        registry.registerFormat(builtIn("Video", ".avi;.qt;.mov;.mpg;.mpeg;.m1v;.wmv", 33463, FormatCapability::CanRead),
                                false, settings);
        registry.registerFormat(builtIn("MP3", ".mp3", 33504, FormatCapability::CanRead), false, settings);
    }
}

} // namespace glimmora
