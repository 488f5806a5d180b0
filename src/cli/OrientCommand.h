#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli orient FILE VALUE: writes the orientation flag of a JPEG file.
CliCommand orientCommand();

// Whether orient's arguments are of this form rather than "--value N FILE...".
bool takesFileAndValue(const QStringList& arguments);

} // namespace glimmora::cli
