#pragma once

#include "imaging/resampling/InterpolatorKind.h"
#include "imaging/caches/ViewPicture.h"

namespace glimmora {

// A picture prepared for an output file (resizing, mail, conversion, wallpaper, pages): fitted
// into the box, or scaled relative to its full size, with the chosen interpolator (enlarging
// too), then straightened. Its pixels stay in the decoded layout; it is never drawn.
class OutputPicture : public ViewPicture {
public:
    explicit OutputPicture(InterpolatorKind kind);

    // The caller sizes the picture itself: the decoded pixels stay as they are.
    void setKeepsDecodedSize(bool on) { keepsDecodedSize_ = on; }
    // The last load decoded the picture but had no memory for the scaled one.
    bool scalingFailed() const { return scalingFailed_; }

protected:
    void finish() override;
    bool draw() override { return true; }
    void drawError() override {}

private:
    InterpolatorKind kind_;
    bool keepsDecodedSize_ = false;
    bool scalingFailed_ = false;
};

} // namespace glimmora
