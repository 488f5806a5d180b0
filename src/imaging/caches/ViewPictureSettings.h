#pragma once

#include "imaging/pixels/DeadPixels.h"
#include "imaging/colour/GammaTables.h"

#include <QList>

namespace glimmora {

class SettingsStore;
class ViewPicture;

// What the settings say about a picture shown on the screen: the pre-shrink allowance
// (AntiAliasResizing), the monitor gamma, the dead pixels to repair (UseCCDlist) and whether the
// orientation flag turns the picture (Orientation). Read on the thread that owns the settings,
// applied wherever the picture loads.
struct ViewPictureSettings {
    bool antiAliasResizing = true;
    Gamma gamma;
    QList<DeadPixel> deadPixels;
    bool honoursOrientation = true;

    static ViewPictureSettings read(SettingsStore& settings);
    void applyTo(ViewPicture& picture) const;
};

} // namespace glimmora
