#!/usr/bin/env bash
# Installs what is missing, builds the tests and runs them all.
#   scripts/test.sh             build/test, a debug build
#   scripts/test.sh --sanitize  build/sanitize, with AddressSanitizer and UndefinedBehaviorSanitizer
# Both keep line tables only (-g1): enough for every stack trace and a debugger's backtrace, at a
# fraction of the compile and link time of full debug information.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder=build/test
options=()
case "${1:-}" in
  "") ;;
  --sanitize) folder=build/sanitize; options+=(-DGLIMMORA_SANITIZE=ON) ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac

install_packages
configure_build "$folder" Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 "${options[@]}" >/dev/null
cmake --build "$GLIMMORA_ROOT/$folder" -j "$(build_jobs)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$GLIMMORA_ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$GLIMMORA_ROOT/$folder"
ctest --output-on-failure -j "$(build_jobs)"
