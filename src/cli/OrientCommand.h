#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli orient FILE VALUE: writes the orientation flag of a JPEG file.
CliCommand orientCommand();

} // namespace glimmora::cli
