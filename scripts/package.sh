#!/usr/bin/env bash
# Installs what is missing, builds a Release build and makes its Debian package:
# build/release/glimmora_<version>_<architecture>.deb, installed with `apt install ./FILE.deb`.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# dpkg-shlibdeps finds the libraries the package depends on.
install_packages dpkg-dev
configure_build build/release Release -DGLIMMORA_TESTS=OFF >/dev/null
cmake --build "$GLIMMORA_ROOT/build/release" -j "$(build_jobs)"
cd "$GLIMMORA_ROOT/build/release"
cpack -G DEB
