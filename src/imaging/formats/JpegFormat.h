#pragma once

#include "BuiltInFormat.h"
#include "JpegDecoder.h"

#include "jpeg/JpegEncoder.h"
#include "jpeg/JpegFileNames.h"

#include <QString>

#include <memory>

namespace glimmora {

// The default JPEG qualities for luminance and chrominance, kept as the text "L,C" in the
// format's properties; an empty text means 90 and 90.
struct JpegQualities {
    int luminance = 90;
    int chrominance = 90;

    static JpegQualities fromProperties(const QString& properties);
    QString toProperties() const;
};

// How a JPEG file is made from pixels; every JPEG the program writes from pixels is made so.
struct JpegPictureEncoding {
    // 0 to 100, or -1 for the default.
    int luminanceQuality = -1;
    int chrominanceQuality = -1;
    // Those of the file the picture replaces; none: a file without picture data.
    const EncoderSegments* segments = nullptr;
    // The pixels were turned upright by the orientation flag.
    bool resetsOrientation = false;
    // Without segments, a picture of at least 320 × 240 in one side carries a thumbnail that
    // fits 160 × 120.
    bool withJfifThumbnail = false;
};

// The bytes of the JPEG file; nothing when the pixels are incomplete or the encoding fails.
std::optional<QByteArray> encodeJpegPicture(const RgbPixels& pixels, const JpegQualities& defaults,
                                            const JpegPictureEncoding& encoding);

constexpr quint32 allJpegCapabilities = 0xFFFF;

// What JPEG files and their camera previews (".thm", JPEG pictures too) can tell and change
// about themselves.
class JpegFileFormat : public BuiltInFormat {
public:
    JpegFileFormat(QString extensions, quint32 capabilities)
        : BuiltInFormat(QStringLiteral("Jpeg"), std::move(extensions), 33414, capabilities)
    {
    }

    QString informationText(const QString& path, qint64 fileSize, const QString& modified) override;
    QString readInformation(const QString& path) override;
    std::optional<PictureSummary> readSummary(const QString& path) override;
    bool readHeader(const QString& path) override;
    // The RIFF "WAVE" stream of the FlashPix segments.
    std::optional<QByteArray> embeddedAudio(const QString& path) override;
    std::optional<QByteArray> colourProfile(const QString& path) override;
    // The file keeps the date the picture was taken as its modification time.
    bool writeComment(const QString& path, const QString& comment) override;
    // The lossless operations replace the picture by its transformed self (through a ".trans"
    // file beside it, which keeps the picture's date as its time); options other than 0 turn the
    // embedded thumbnails and previews along.
    bool rotateRight(const QString& path, int options) override;
    bool rotateLeft(const QString& path, int options) override;
    bool mirrorLeftRight(const QString& path, int options) override;
    bool mirrorTopBottom(const QString& path, int options) override;
    bool mirrorMainDiagonal(const QString& path, int options) override;
    bool mirrorSubDiagonal(const QString& path, int options) override;
    bool makeGreyscale(const QString& path, int options) override;
    // Succeeds only when there was picture data to remove and the file was rewritten without it.
    bool removePictureData(const QString& path, int options) override;
    int writeOrientation(const QString& path, int value) override;
    int readOrientation(const QString& path) override;
    // Crops the area (all 0: nothing) out of source into target; when both name the same file
    // the picture is replaced as by the operations above.
    bool losslessCopy(const QString& source, const QString& target, QRect area, int options) override;
    // The operation of a TransformKind by its number: 1 to 7 as the operations above, 9 turns the
    // picture upright by its orientation flag (2 to 8; any other flag fails).
    bool losslessTransform(const QString& path, int kind, int options) override;
    std::optional<RgbPixels> decodeFile(const QString& path, QSize box, DecodeScale scale, bool enlarge) override;
    // A JFXX thumbnail, else the EXIF one, else a JPEG stream inside a picture-data segment.
    std::optional<EmbeddedThumbnail> embeddedThumbnail(const QString& path, bool checkAudio) override;
    std::optional<RgbPixels> decodeMemory(const QByteArray& bytes, QSize box, DecodeScale scale,
                                          bool enlarge) override;

private:
    // Records the sizes of a decode (all 0 after a failure) and hands its pixels on.
    std::optional<RgbPixels> keepDecoded(std::optional<DecodedJpeg> decoded);
};

// The JPEG format keeps its default qualities for the whole run: every object made for a job
// shares them. The camera preview variant has none: it is never written.
class JpegFormat final : public JpegFileFormat {
public:
    explicit JpegFormat(std::shared_ptr<QString> properties)
        : JpegFileFormat(QString::fromLatin1(jpegExtensions), allJpegCapabilities), properties_(std::move(properties))
    {
    }

    void setProperties(const QString& properties) override { *properties_ = properties; }
    QString properties() const override { return *properties_; }
    // Qualities of -1 take the defaults of the properties. Without the flag the new file carries
    // the picture data of the file it replaces and keeps its picture date as its time; a failed
    // write leaves that file as it was.
    bool writeFile(const QString& path, const RgbPixels& pixels, int luminanceQuality, int chrominanceQuality,
                   bool flag) override;

private:
    std::shared_ptr<QString> properties_;
};

} // namespace glimmora
