#pragma once

namespace glimmora {

// One run of the program with the process's command line. Returns the exit status.
int launch(int& argc, char** argv);

} // namespace glimmora
