#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts Glimmora with the given arguments.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
configure_build build/release Release -DGLIMMORA_TESTS=OFF >/dev/null
cmake --build "$GLIMMORA_ROOT/build/release" -j "$(build_jobs)"
exec "$GLIMMORA_ROOT/build/release/bin/glimmora" "$@"
