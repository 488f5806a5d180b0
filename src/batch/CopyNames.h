#pragma once

#include <QString>

namespace glimmora {

// The path of a copy of the picture under the first free name of the series "Copy of IMG.JPG",
// "Copy (2) of IMG.JPG", "Copy (3) of IMG.JPG", …; a copy of a copy continues its series. The
// copy goes into workingFolder when one is given and exists, else beside the picture. With
// create set the copy is made and made writable; the result is then empty when that failed.
QString makeCopyPath(const QString& picture, const QString& workingFolder, bool create);

} // namespace glimmora
