#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

// glimmora-cli copy|move FILE... --to DIR: copies or moves pictures with their companions.
CliCommand copyCommand();
CliCommand moveCommand();

} // namespace glimmora::cli
