#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli formats [--json]: every registered picture format extension with what it can do.
CliCommand formatsCommand();

} // namespace glimmora::cli
