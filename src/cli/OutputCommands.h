#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// "quality": the estimated JPEG quality of pictures.
CliCommand qualityCommand();
// "resize": resized copies of pictures in a folder.
CliCommand resizeCommand();
// "convert": pictures written in another format into a folder.
CliCommand convertCommand();

} // namespace glimmora::cli
