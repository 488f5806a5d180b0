#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs them.
#   scripts/fuzz.sh                 every target for 60 seconds each
#   scripts/fuzz.sh TARGET SECONDS  one target (fuzz_segments, fuzz_exif, ...)
# Findings are written to build/fuzz/findings/<target>/; the corpus grows in build/fuzz/corpus/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

targets=("${1:-}")
[ -n "${1:-}" ] || mapfile -t targets < <(cd "$GLIMMORA_ROOT/fuzz" && ls *.cpp | sed 's/\.cpp$//')
seconds="${2:-60}"

install_packages clang
CC=clang CXX=clang++ configure_build build/fuzz RelWithDebInfo -DGLIMMORA_FUZZ=ON -DGLIMMORA_TESTS=OFF >/dev/null
# Only the targets and the libraries they read with: the program itself is not fuzzed.
cmake --build "$GLIMMORA_ROOT/build/fuzz" -j "$(build_jobs)" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
  corpus="$GLIMMORA_ROOT/build/fuzz/corpus/$target"
  findings="$GLIMMORA_ROOT/build/fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  # Real camera files make a good start when they are there.
  if [ -d "$GLIMMORA_ROOT/../shared/samples" ]; then cp -n "$GLIMMORA_ROOT"/../shared/samples/*.jpg "$corpus/" 2>/dev/null || true; fi
  echo "== $target for $seconds s"
  "$GLIMMORA_ROOT/build/fuzz/bin/$target" "$corpus" -max_total_time="$seconds" -artifact_prefix="$findings/" \
    -max_len=262144 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
done
