#pragma once

#include <glimmora/PluginInterface.h>

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>
#include <optional>

class QWidget;

namespace glimmora {

using FormatCapability = plugin::Capability;
using PictureGeometry = plugin::PictureGeometry;
using DecodeOptions = plugin::DecodeOptions;
using PictureSummary = plugin::PictureSummary;

// Pixels as decoders deliver them: 24 bits per pixel in the order R, G, B, the top row first,
// rows of width × 3 bytes.
struct RgbPixels {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};

// The small picture a file carries for the thumbnail lists, and what was learnt while looking
// for it. A file without one gives neither JPEG bytes nor pixels, but still its orientation and
// whether it holds sound.
struct EmbeddedThumbnail {
    QByteArray jpeg;                  // a JPEG stream, empty when there is none
    std::optional<RgbPixels> pixels;  // or pixels the format decoded itself (plug-ins)
    int orientation = -1;             // the picture's orientation flag, 1 to 8; -1 when outside
    bool hasAudio = false;            // sound recorded into the picture file
};

// An explicit scale instead of a box; 1/1 means none.
struct DecodeScale {
    int numerator = 1;
    int denominator = 1;
};

// Everything the program does with the files of one picture format goes through an object of
// this kind, made for one job by the format's factory. The operations keep this order; the base
// gives the behaviour of a format that cannot do the thing asked.
class PictureFormat {
public:
    virtual ~PictureFormat() = default;

    // With dots, separated by ";": ".jpg;.jpeg;.jpe".
    virtual QString extensions() const = 0;
    // Also the stem of the setting "<name>_property" that keeps the format's properties.
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    virtual quint32 capabilities() const = 0;
    virtual void setProperties(const QString& properties);
    virtual QString properties() const;
    // Returns whether the views must be refreshed.
    virtual bool propertyDialog(QWidget* parent);
    // A panorama in panorama mode is more than twice as wide as high, or as high as wide.
    virtual bool isPanorama() const;
    virtual QString informationText(const QString& path, qint64 fileSize, const QString& modified);
    // Returns the comment stored in the file.
    virtual QString readInformation(const QString& path);
    virtual QString textQuery(const QString& first, const QString& second);
    virtual std::optional<PictureSummary> readSummary(const QString& path);
    // Fills geometry() with the picture's size without decoding it.
    virtual bool readHeader(const QString& path);
    virtual std::optional<QByteArray> embeddedAudio(const QString& path);
    virtual std::optional<QByteArray> colourProfile(const QString& path);
    // An empty comment removes the file's comment.
    virtual bool writeComment(const QString& path, const QString& comment);
    // Decodes into a box (empty: no box) or at a scale; enlarge lets a small picture grow up to
    // twice its size. Fills geometry().
    virtual std::optional<RgbPixels> decodeFile(const QString& path, QSize box, DecodeScale scale, bool enlarge);
    // checkAudio asks as well whether the file holds sound, which may cost a longer search.
    virtual std::optional<EmbeddedThumbnail> embeddedThumbnail(const QString& path, bool checkAudio);
    virtual std::optional<RgbPixels> decodeMemory(const QByteArray& bytes, QSize box, DecodeScale scale,
                                                  bool enlarge);
    // Qualities 0 to 100, or -1 for the format's default.
    virtual bool writeFile(const QString& path, const RgbPixels& pixels, int luminanceQuality,
                           int chrominanceQuality, bool flag);
    virtual bool rotateRight(const QString& path, int options);
    virtual bool rotateLeft(const QString& path, int options);
    virtual bool mirrorLeftRight(const QString& path, int options);
    virtual bool mirrorTopBottom(const QString& path, int options);
    virtual bool mirrorMainDiagonal(const QString& path, int options);
    virtual bool mirrorSubDiagonal(const QString& path, int options);
    virtual bool makeGreyscale(const QString& path, int options);
    virtual bool removePictureData(const QString& path, int options);
    // Returns the value stored, or -1 when it is out of range or already stored.
    virtual int writeOrientation(const QString& path, int value);
    // 1 to 8, or -1.
    virtual int readOrientation(const QString& path);
    virtual bool losslessCopy(const QString& source, const QString& target, QRect area, int options);
    virtual bool losslessTransform(const QString& path, int kind, int options);

    // What the last header read or decode found; set by the format.
    const PictureGeometry& geometry() const { return geometry_; }
    // Set by the caller before a decode.
    DecodeOptions& options() { return options_; }
    const DecodeOptions& options() const { return options_; }
    // A flag another thread may set to give up a decode that runs; formats that can, check it
    // while they decode and then deliver nothing.
    void setAbortFlag(const std::atomic_bool* abort) { abort_ = abort; }
    bool isAborted() const { return abort_ && abort_->load(std::memory_order_relaxed); }

protected:
    PictureGeometry geometry_;
    DecodeOptions options_;
    const std::atomic_bool* abort_ = nullptr;
};

} // namespace glimmora
