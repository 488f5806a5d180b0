#pragma once

#include "PixelBuffer.h"

#include <QPoint>

namespace glimmora {

// The picture of the views, the preview pane and the thumbnail loaders: straightened by its
// orientation flag, fitted into the box (thinned by nearest neighbour to about one and a half
// times the box, then averaged down), turned into the display layout (B, G, R, bottom row first,
// rows padded to 4 bytes) with gamma and the display profile, and drawn centred in the box.
class ViewPicture : public PixelBuffer {
public:
    ViewPicture();

    // Whether the orientation flag of the file turns the picture (the setting Orientation).
    void setHonoursOrientation(bool on) { honoursOrientation_ = on; }
    // The thinning stops at this multiple of the box; 1/1 (AntiAliasResizing off) thins
    // straight into the box and averages nothing.
    void setPreShrinkAllowance(ScaleRatio allowance) { allowance_ = allowance; }
    // The box's top left corner on the surface.
    void setOrigin(QPoint origin) { origin_ = origin; }

protected:
    std::optional<RgbPixels> decode(PictureFormat& format) override;
    void finish() override;
    void repairDeadPixels() override;
    void drawError() override;
    bool draw() override;

    // The display-layout pixels for the fitting scales, gamma and the device's colour profile
    // applied; false when the memory was not there.
    bool resample(ScaleRatio preShrink, ScaleRatio average);
    // Turns the decoded pixels by the orientation flag, keeping the full size in step.
    void straighten();

private:
    bool honoursOrientation_ = true;
    ScaleRatio allowance_{3, 2};
    QPoint origin_;
};

} // namespace glimmora
