/*
 * Turns the stored Interpolator setting into a resampling kind, with Sinc2 both as the default
 * when the setting is absent and for any value outside the enumeration.
 */
#include "InterpolatorKind.h"

#include "core/SettingsStore.h"

namespace glimmora {

InterpolatorKind interpolatorKind(int storedValue)
{
    const bool known = storedValue >= int(InterpolatorKind::Sinc2) && storedValue <= int(InterpolatorKind::Gauss);
    return known ? InterpolatorKind(storedValue) : InterpolatorKind::Sinc2;
}

InterpolatorKind readInterpolator(SettingsStore& settings)
{
    return interpolatorKind(settings.getInt(QStringLiteral("Interpolator"), int(InterpolatorKind::Sinc2)));
}

} // namespace glimmora
