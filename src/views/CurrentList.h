#pragma once

#include "catalogue/PictureList.h"

#include <functional>

namespace glimmora {

// The list the window shows now. The window changes which of its lists that is, so a view asks
// each time instead of keeping one.
using CurrentList = std::function<PictureList&()>;

} // namespace glimmora
