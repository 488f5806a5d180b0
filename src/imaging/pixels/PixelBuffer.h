#pragma once

#include "DeadPixels.h"
#include "imaging/colour/GammaTables.h"
#include "PixelRows.h"
#include "imaging/resampling/ScaleRatio.h"
#include "catalogue/PictureFormat.h"

#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class QPainter;

namespace glimmora {

class FormatRegistry;

// One picture on its way from a file to the screen, the printer or an output file: it is decoded
// by the picture's format (at a reduced size where the format can), repaired, straightened and
// fitted by the subclasses, and drawn. Also the object the in-memory picture operations work on.
//
// The base keeps the decoded pixels as they come (R, G, B, top row first); it draws nothing.
class PixelBuffer {
public:
    PixelBuffer() = default;
    virtual ~PixelBuffer() = default;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    // What a load is asked for. A box side of 0 means no box; a negative one draws the error.
    void setBox(QSize box) { box_ = box; }
    QSize box() const { return box_; }
    // An explicit scale instead of a box; 1/1 means none.
    void setScale(ScaleRatio scale) { scale_ = scale; }
    void setBackground(QRgb colour) { background_ = colour; }
    QRgb background() const { return background_; }
    // Each value outside 20..500 is stored as 100.
    void setGamma(int red, int green, int blue);
    const Gamma& gamma() const { return gamma_; }
    void setPanoramaMode(bool on) { panoramaMode_ = on; }
    void setColourManaged(bool on) { colourManaged_ = on; }
    // Printer colours instead of display colours; lets the decoder enlarge up to twice.
    void setForPrinter(bool on) { forPrinter_ = on; }
    // Output pictures (resizing, mail, conversion, pages, printing) may come out larger.
    void setMayEnlarge(bool on) { mayEnlarge_ = on; }
    void setDeadPixels(QList<DeadPixel> deadPixels) { deadPixels_ = std::move(deadPixels); }
    // Where draw() paints; none while the picture is only computed.
    void setSurface(QPainter* surface) { surface_ = surface; }
    // A flag another thread may set to give up a load that runs (a worker asked to stop): the
    // format stops decoding and the load fails.
    void setAbortFlag(const std::atomic_bool* abort) { abort_ = abort; }

    // Decodes the file through the format registered for its extension and draws it. Returns
    // whether the picture was loaded and drawn; a failure draws the error instead.
    bool load(const QString& path, const FormatRegistry& formats);

    bool isLoaded() const { return loaded_; }
    const QString& path() const { return path_; }
    const PixelImage& pixels() const { return pixels_; }
    QSize size() const { return {pixels_.width, pixels_.height}; }
    // The picture's size in the file; a quarter turn swaps it along with size().
    QSize fullSize() const { return fullSize_; }
    // The size of the blocks the format codes in (JPEG: 8 × the largest sampling factor).
    QSize blockSize() const { return blockSize_; }
    int orientation() const { return orientation_; }

    // The picture operations of the picture view; they change only the pixels in memory. The
    // operations that keep the size store the result in the picture cache; the turns do when
    // storeAfter is set, and leave everything as it was (returning false) when the memory for
    // the turned picture is not there.
    void invert();
    void mosaic();
    void greyscale();
    void mirrorHorizontal();
    void flipVertical();
    bool rotate90(bool storeAfter);
    bool rotate270(bool storeAfter);
    bool transpose(bool storeAfter);
    bool transverse(bool storeAfter);

protected:
    // Asks the format to decode the file into the box or at the scale.
    virtual std::optional<RgbPixels> decode(PictureFormat& format);
    // Straightens and fits the decoded pixels.
    virtual void finish() {}
    virtual void repairDeadPixels() {}
    virtual void storeInCache() {}
    // Fills the pixels from a cache; the base has none.
    virtual bool lookUpCache();
    virtual void drawError() {}
    // The base reports success without drawing.
    virtual bool draw() { return true; }
    // Whether the fitting fills the box instead of fitting into it (a panorama in the view).
    virtual bool fillsBox() const { return false; }

    // Applies a quarter turn and keeps the full size in step.
    bool turn(bool (*operation)(PixelImage&), bool storeAfter);
    // Applies an operation that keeps the size and stores the result.
    void changeInPlace(void (*operation)(PixelImage&));

    PixelImage pixels_;
    QString path_;
    QPainter* surface_ = nullptr;
    QList<DeadPixel> deadPixels_;
    QRgb background_ = qRgb(255, 255, 255);
    Gamma gamma_;
    QSize box_{0, 0};
    ScaleRatio scale_;
    bool panoramaMode_ = false;
    bool colourManaged_ = false;
    bool loaded_ = false;
    bool forPrinter_ = false;
    bool mayEnlarge_ = false;
    QSize blockSize_{1, 1};
    QSize fullSize_{0, 0};
    int orientation_ = 1;
    // The format object of the load that runs; it tells the decoder's orientation and panorama
    // state to the subclasses.
    PictureFormat* format_ = nullptr;

private:
    // Decodes, repairs and finishes the file, and stores the result, also a failed one.
    bool decodeAndStore(const FormatRegistry& formats);
    bool decodeWith(PictureFormat& format);

    const std::atomic_bool* abort_ = nullptr;
};

} // namespace glimmora
