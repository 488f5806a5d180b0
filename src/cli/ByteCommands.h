#pragma once

#include "CliCommand.h"

#include <optional>

namespace glimmora::cli {

// The commands that change a few bytes of a file and need nothing else: "orient FILE VALUE"
// and the turns by the orientation flag alone of JPEG files ("rotate --flag-only FILE..." and
// the other turns). glimmora-cli runs them before it loads the rest of the tool. Nothing, with
// nothing written, for any other arguments, help included: the whole tool runs those.
std::optional<int> runByteCommand(const QStringList& arguments, CliStreams& streams);

} // namespace glimmora::cli
