#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli info [--json] FILE...: the picture-data list of JPEG files, names and value texts.
CliCommand infoCommand();

} // namespace glimmora::cli
