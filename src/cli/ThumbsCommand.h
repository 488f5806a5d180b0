#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli thumbs [--size N] [--json] DIR... --out DIR: the thumbnail of every picture in the
// folders, made as the thumbnail list makes it, written as a PNG each.
CliCommand thumbsCommand();

} // namespace glimmora::cli
