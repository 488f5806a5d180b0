/*
 * Adds a per-picture cache, orientation and display fitting to PixelBuffer. Construction enters
 * the process table of live pictures and destruction leaves it, so file events reach the cache
 * while the picture exists. Loads look up and store cache entries keyed by path, box and scale;
 * decode reads the orientation flag, finish straightens and resamples into display pixels, and
 * draw centres them in the box.
 */
#include "ViewPicture.h"

#include "imaging/resampling/AreaResampler.h"
#include "imaging/colour/DeviceTransforms.h"
#include "imaging/colour/DisplayConversion.h"
#include "imaging/resampling/FitRules.h"
#include "LivePictures.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/pixels/PixelOperations.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace glimmora {

ViewPicture::ViewPicture() : instance_(LivePictures::process().enter(*this))
{
    // load passes this flag into the format options, so view pictures decode with colour
    // management.
    colourManaged_ = true;
}

ViewPicture::~ViewPicture()
{
    LivePictures::process().leave(instance_);
}

void ViewPicture::storeInCache()
{
    cache_.store(cacheKey(path_), CachedPicture{pixels_, fullSize_, blockSize_, audioMarker_, orientation_});
}

bool ViewPicture::lookUpCache()
{
    std::optional<CachedPicture> cached = cache_.lookUp(cacheKey(path_));
    if (!cached)
        return PixelBuffer::lookUpCache();
    // The marker and orientation come back too, so a hit reports what the decode found.
    pixels_ = std::move(cached->pixels);
    fullSize_ = cached->fullSize;
    blockSize_ = cached->blockSize;
    audioMarker_ = cached->audioMarker;
    orientation_ = cached->orientation;
    return true;
}

std::optional<RgbPixels> ViewPicture::decode(PictureFormat& format)
{
    const int flag = honoursOrientation_ ? format.readOrientation(path_) : 1;
    // A flag outside 1 to 8, such as 0 or 9, counts as 1.
    orientation_ = flag >= 1 && flag <= 8 ? flag : 1;
    // The decoder fits a turned picture into the box with its sides exchanged.
    format.options().orientation = orientation_;
    return PixelBuffer::decode(format);
}

void ViewPicture::straighten()
{
    if (applyOrientation(pixels_, orientation_) && orientationSwapsSides(orientation_))
        fullSize_.transpose();
}

void ViewPicture::finish()
{
    straighten();
    const ViewScales scales = computeViewScales(size(), box_, allowance_, fillsBox());
    const bool fits = scales.preShrink.numerator != 0 && scales.preShrink.denominator != 0 &&
                      scales.average.numerator != 0 && scales.average.denominator != 0;
    // Without a fit the bytes stay but the sides become zero, so draw succeeds without drawing
    // anything.
    if (!fits || !resample(scales.preShrink, scales.average)) {
        pixels_.width = 0;
        pixels_.height = 0;
    }
}

bool ViewPicture::resample(ScaleRatio preShrink, ScaleRatio average)
{
    const std::shared_ptr<const ColourTransform> transform = forPrinter_ ? printerTransform() : displayTransform();
    std::optional<PixelImage> display = shrinkToDisplay(pixels_, preShrink, DisplayCorrection{gamma_, transform.get()});
    if (!display)
        return false;
    std::optional<PixelImage> averaged = resampleArea(*display, average);
    // When area averaging yields nothing, the pre-shrunk pixels are shown and the resample still
    // succeeds.
    pixels_ = averaged ? std::move(*averaged) : std::move(*display);
    return true;
}

void ViewPicture::repairDeadPixels()
{
    glimmora::repairDeadPixels(pixels_, fullSize_, deadPixels_);
}

void ViewPicture::drawError()
{
    if (!surface_)
        return;
    const QRect boxArea(origin_, box_);
    const QColor background = QColor::fromRgb(background_);
    surface_->save();
    surface_->fillRect(boxArea, background);
    // The text takes the complement of the background colour: 0x336699 gives 0xCC9966.
    surface_->setPen(QColor::fromRgb(~background_ & 0xFFFFFF));
    surface_->setFont(QGuiApplication::font());
    surface_->drawText(boxArea, Qt::AlignHCenter | Qt::TextWordWrap, formatMessage(text(32885), {path_}));
    surface_->restore();
}

bool ViewPicture::draw()
{
    // Without a surface nothing is drawn and the load fails.
    if (!surface_ || pixels_.bytes.isEmpty())
        return false;
    if (pixels_.width == 0 || pixels_.height == 0)
        return true;
    const QPoint topLeft(origin_.x() + std::max(0, (box_.width() - pixels_.width) / 2),
                         origin_.y() + std::max(0, (box_.height() - pixels_.height) / 2));
    // drawImage scales the image into this rectangle, so pixels larger than the box are squeezed
    // into it.
    const QSize drawn(std::min(box_.width(), pixels_.width), std::min(box_.height(), pixels_.height));
    surface_->drawImage(QRect(topLeft, drawn), toQImage(pixels_));
    return true;
}

} // namespace glimmora
