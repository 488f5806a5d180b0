#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli histogram [--json] FILE: the counts of a picture's red, green, blue and grey
// values, as the histogram page draws them.
CliCommand histogramCommand();

} // namespace glimmora::cli
