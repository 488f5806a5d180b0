#pragma once

#include "CliCommand.h"

#include <QList>

namespace glimmora::cli {

// glimmora-cli rotate, rotate-left, mirror, flip, transpose, transverse, grey, autorotate, crop,
// orient and restore: the lossless transformations of JPEG files, their orientation flag and
// the return of the kept original. The orient command also takes the older form FILE VALUE.
QList<CliCommand> transformCommands();

} // namespace glimmora::cli
