#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli list [-r] [--json] PATH...: the pictures the program would show for these
// command-line arguments, one path a line.
CliCommand listCommand();

} // namespace glimmora::cli
