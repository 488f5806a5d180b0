#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli segments FILE: the marker segments of a JPEG file.
CliCommand segmentsCommand();

} // namespace glimmora::cli
