#!/usr/bin/env bash
# Builds in Release and runs every benchmark in bench/, then prints each of our timings as a ratio
# to the command-line tool that does the same job. A ratio below 1 means we are faster.
#   scripts/bench.sh [BENCHMARK_FILTER]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages libjpeg-turbo-progs exiftran exiv2 libvips-tools imagemagick libimage-exiftool-perl hyperfine python3
configure_build build/release Release -DGLIMMORA_BENCHMARKS=ON -DGLIMMORA_TESTS=OFF >/dev/null
cmake --build "$GLIMMORA_ROOT/build/release" -j "$(build_jobs)"

results="$GLIMMORA_ROOT/build/release/bench-results"
mkdir -p "$results"
for program in "$GLIMMORA_ROOT"/build/release/bin/bench_*; do
  name=$(basename "$program")
  echo "== $name"
  "$program" --benchmark_filter="${1:-.}" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json
done

# Each benchmark of ours is paired with the benchmarks of one or more tools: the tool's benchmark
# of the same layout and size (ReadFolder/flat/10000 with FindSort/flat/10000), or, when the tool
# has no variants of ours, of the same size alone (Resize/Lanczos/24MP with VipsResize/24MP); see
# the comment atop each program. Counters (such as bytesReadPerFile) are printed after the ratios.
python3 - "$results" <<'PY'
import json, pathlib, sys
pairs = {"ReadFolder": ["FindSort"], "SummaryAndDate": ["Exiv2Print"], "WriteOrientation": ["Exiv2Orientation"],
         "InfoRows": ["Exiv2Print"], "FitView": ["Vipsthumbnail", "Djpeg"], "Resize": ["VipsResize", "ConvertResize"],
         "Thumbnails": ["Exiv2Thumbnails", "VipsthumbnailFolder"], "ThumbnailsIntoSharedCache": ["VipsthumbnailFolder"]}

def partner(tool, rest, medians):
    for candidate in (f"{tool}/{rest}", f"{tool}/{rest.rpartition('/')[2]}"):
        if candidate in medians:
            return candidate
    return None

for path in sorted(pathlib.Path(sys.argv[1]).glob("*.json")):
    if not path.read_text().strip():
        continue  # the filter left nothing of this program
    medians, counters = {}, {}
    for b in json.loads(path.read_text())["benchmarks"]:
        if b.get("aggregate_name") == "median":
            # Benchmarks timed in real time (tools in child processes) carry that in their name.
            name = b["run_name"].removesuffix("/real_time")
            medians[name] = b["real_time"]
            extra = {k: v for k, v in b.items() if k not in ("name", "run_name", "run_type", "repetitions",
                     "threads", "aggregate_name", "aggregate_unit", "iterations", "real_time", "cpu_time",
                     "time_unit", "family_index", "per_family_instance_index", "repetition_index")}
            if extra:
                counters[name] = extra
    print(f"\n{path.stem}: ratio = ours / tool (median of 3)")
    for name, time in sorted(medians.items()):
        ours, _, rest = name.partition("/")
        for tool in pairs.get(ours, []):
            tool_name = partner(tool, rest, medians)
            if tool_name:
                tool_time = medians[tool_name]
                print(f"  {name:32s} {time:10.1f} vs {tool_name:24s} {tool_time:10.1f}  ratio {time / tool_time:5.2f}")
    for name, extra in sorted(counters.items()):
        print(f"  {name:32s} " + ", ".join(f"{k} {v:.0f}" for k, v in extra.items()))
PY
