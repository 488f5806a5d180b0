/*
 * Reads the settings that govern pictures on the screen, with AntiAliasResizing and Orientation
 * true when unset, and applies them to a ViewPicture through its setters.
 */
#include "ViewPictureSettings.h"

#include "ViewPicture.h"

#include "core/SettingsStore.h"

namespace glimmora {

ViewPictureSettings ViewPictureSettings::read(SettingsStore& settings)
{
    ViewPictureSettings read;
    read.antiAliasResizing = settings.getBool(QStringLiteral("AntiAliasResizing"), true);
    read.gamma = monitorGamma(settings);
    read.deadPixels = deadPixelsToRepair(settings);
    read.honoursOrientation = settings.getBool(QStringLiteral("Orientation"), true);
    return read;
}

void ViewPictureSettings::applyTo(ViewPicture& picture) const
{
    // Without anti-aliasing the picture is thinned straight into the box.
    picture.setPreShrinkAllowance(antiAliasResizing ? ScaleRatio{3, 2} : ScaleRatio{1, 1});
    // Each channel goes through setGamma, which keeps it through keptGamma.
    picture.setGamma(gamma.red, gamma.green, gamma.blue);
    picture.setDeadPixels(deadPixels);
    picture.setHonoursOrientation(honoursOrientation);
}

} // namespace glimmora
