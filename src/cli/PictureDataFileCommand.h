#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli appdata save FILE OUT.app and appdata load FILE IN.app: a JPEG file's picture
// data (its APP and COM segments) to a picture information file and back into a picture.
CliCommand appdataCommand();

} // namespace glimmora::cli
