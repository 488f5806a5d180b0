#pragma once

#include "TurboJpeg.h"

#include <QByteArrayView>

namespace glimmora {

// How much of a new picture the check before it replaces a picture decodes.
enum class CheckDepth {
    // The headers as the decoder sets itself up from them, and one scan that runs to the end of
    // picture with no marker inside. Enough for a scan the library's encoder wrote from the
    // coefficients it had just read, in a sampling the source was read in. A picture of any
    // other shape gets the whole-scan check.
    Headers,
    // Every coefficient of every scan (decodesCompletely).
    WholeScan,
};

// A transformation that gives the picture a sampling it did not have (a quarter turn of a
// picture subsampled in one direction only, a grey picture made of a colour one) makes files
// that readers may take differently from the source: their scan is decoded in full.
CheckDepth checkDepthFor(const JpegFrame& source, const JpegFrame& result);

// Whether the JPEG data pass the check of that depth. The check ends where the picture ends
// (trailerStart): what a file carries after it is not looked at.
bool passesCheck(QByteArrayView jpeg, CheckDepth depth);

} // namespace glimmora
