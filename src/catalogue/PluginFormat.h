/*
 * Declares the adapter that owns one plug-in format object and forwards each PictureFormat call to
 * it. The object is released with the plug-in's own destroy() rather than delete, and copying is
 * removed, so no two adapters share one object.
 */
#pragma once

#include "PictureFormat.h"

namespace glimmora {

// A picture format that lives in a plug-in library: every operation is handed to the plug-in's
// object through the plug-in interface.
class PluginFormat final : public PictureFormat {
public:
    // Takes over the plug-in's object, which must not be null.
    explicit PluginFormat(plugin::PictureFormat* format) : format_(format) {}
    // destroy() is code in the plug-in library, so every adapter must be destroyed while its
    // library is still loaded.
    ~PluginFormat() override { format_->destroy(); }
    // Declaring the copy operations also leaves the class without move operations, so an adapter
    // stays where it was created, usually behind a unique_ptr.
    PluginFormat(const PluginFormat&) = delete;
    PluginFormat& operator=(const PluginFormat&) = delete;

    QString extensions() const override;
    QString name() const override;
    QString description() const override;
    quint32 capabilities() const override;
    void setProperties(const QString& properties) override;
    QString properties() const override;
    bool propertyDialog(QWidget* parent) override;
    // Answers from the geometry that the last header read, decode or thumbnail call left behind.
    bool isPanorama() const override;
    QString informationText(const QString& path, qint64 fileSize, const QString& modified) override;
    QString readInformation(const QString& path) override;
    QString textQuery(const QString& first, const QString& second) override;
    std::optional<PictureSummary> readSummary(const QString& path) override;
    // Returns only whether the header was read; what was read stays in the adapter's geometry for
    // later calls.
    bool readHeader(const QString& path) override;
    std::optional<QByteArray> embeddedAudio(const QString& path) override;
    std::optional<QByteArray> colourProfile(const QString& path) override;
    bool writeComment(const QString& path, const QString& comment) override;
    std::optional<RgbPixels> decodeFile(const QString& path, QSize box, DecodeScale scale, bool enlarge) override;
    // Plug-ins deliver thumbnails as pixels; the orientation comes with their geometry.
    std::optional<EmbeddedThumbnail> embeddedThumbnail(const QString& path, bool checkAudio) override;
    std::optional<RgbPixels> decodeMemory(const QByteArray& bytes, QSize box, DecodeScale scale,
                                          bool enlarge) override;
    bool writeFile(const QString& path, const RgbPixels& pixels, int luminanceQuality, int chrominanceQuality,
                   bool flag) override;
    bool rotateRight(const QString& path, int options) override;
    bool rotateLeft(const QString& path, int options) override;
    bool mirrorLeftRight(const QString& path, int options) override;
    bool mirrorTopBottom(const QString& path, int options) override;
    bool mirrorMainDiagonal(const QString& path, int options) override;
    bool mirrorSubDiagonal(const QString& path, int options) override;
    bool makeGreyscale(const QString& path, int options) override;
    bool removePictureData(const QString& path, int options) override;
    int writeOrientation(const QString& path, int value) override;
    int readOrientation(const QString& path) override;
    bool losslessCopy(const QString& source, const QString& target, QRect area, int options) override;
    bool losslessTransform(const QString& path, int kind, int options) override;

private:
    // Owned, and never null by the constructor's rule; released only in the destructor.
    plugin::PictureFormat* format_;
};

} // namespace glimmora
