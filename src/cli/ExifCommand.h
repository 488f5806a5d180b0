#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli exif [--json] FILE...: the raw EXIF entry tree of JPEG files.
CliCommand exifCommand();

} // namespace glimmora::cli
