#pragma once

#include "SavedMarker.h"
#include "TurboJpeg.h"

#include <QList>

namespace glimmora {

// Turns the thumbnails and previews that the picture's APP and COM segments hold the way the
// picture is turned: the JFXX thumbnail of an APP0, the IFD1 thumbnail of an EXIF block (whose
// segment grows when the turned thumbnail needs more room), and in any other segment the last
// JPEG found in it, turned in place and cut down from the right and bottom until it fits. A crop
// is scaled to each embedded picture. An embedded picture that cannot be turned stays as it was.
void transformEmbeddedPictures(QList<SavedMarker>& segments, const TransformRequest& request,
                               const JpegFrame& picture);

} // namespace glimmora
