/*
 * Declares viewCommand, a function that returns a CliCommand by value.
 */
#pragma once

#include "CliCommand.h"

namespace glimmora::cli {

CliCommand viewCommand();

} // namespace glimmora::cli
