#pragma once

#include "CliCommand.h"
#include "TransformArguments.h"

#include <optional>

namespace glimmora::cli {

// The turn of JPEG pictures by their orientation flag alone (--flag-only), which needs nothing
// but the flag's two bytes: no settings, no format list, no plug-ins. The JPEG format has the
// JPEG extensions before any plug-in could claim them, so this is what it would do. Nothing, and
// no file touched, when the command turns nothing or a file is not a JPEG file whose flag holds
// 1 to 8: the whole tool then decides about the files.
std::optional<int> turnFlagsAlone(const KindCommand& command, const QStringList& files, CliStreams& streams);

} // namespace glimmora::cli
