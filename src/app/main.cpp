/*
 * Hands the command line to launch and returns its exit code.
 */
#include "app/startup/Launch.h"

int main(int argc, char* argv[]) { return glimmora::launch(argc, argv); }
