#pragma once

#include <QStringList>

namespace glimmora {

// One run of the program for the given command-line arguments (without the program name).
// Returns the process's exit status.
int launch(const QStringList& arguments);

} // namespace glimmora
