#!/usr/bin/env bash
# Builds in Release and runs every benchmark in bench/, then prints each of our timings as a ratio
# to the command-line tool that does the same job. A ratio below 1 means we are faster. Then
# compares glimmora-cli's lossless rotation with exiftran, jpegtran and exiv2, whole programs.
#   scripts/bench.sh [BENCHMARK_FILTER]
#   scripts/bench.sh --rotation [BUILD_FOLDER]   only the rotation comparison, with the glimmora-cli
#                                                of that Release build (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages libjpeg-turbo-progs exiftran exiv2 libvips-tools imagemagick libimage-exiftool-perl hyperfine python3

# Lossless rotation of a 24-megapixel camera picture (plasma with grain, quality 92, 4:2:0, the
# EXIF and thumbnail of a sample camera file): `glimmora-cli rotate` against `exiftran -9 -i`
# (in place, thumbnail turned too) and `jpegtran -rotate 90 -copy all` (into a new file), and the
# rotation by the orientation flag alone (`--flag-only`) against exiv2 setting the flag. Every
# run starts from a fresh copy of the picture. Times are hyperfine's means; memory is the peak
# resident size by /usr/bin/time -v. Ratios are ours / tool: below 1 we are faster or smaller.
rotation_comparison() {
  local cli="$1" folder picture sample="$GLIMMORA_ROOT/../shared/samples/Nikon_D70.jpg"
  folder="$(mktemp -d)"
  trap 'rm -rf "$folder"; trap - RETURN' RETURN
  picture="$folder/camera.jpg"
  echo "== lossless rotation of a 24-megapixel picture (making it in $folder)"
  convert -size 1500x1000 plasma:fractal -blur 0x2 -resize '6000x4000!' -attenuate 0.7 +noise Gaussian \
    -quality 92 -sampling-factor 2x2 "$picture"
  convert "$picture" -resize 160x120 -quality 80 "$folder/thumbnail.jpg"
  if [ -f "$sample" ]; then
    exiftool -q -q -overwrite_original -TagsFromFile "$sample" -all:all "$picture"
  fi
  exiftool -q -q -overwrite_original -Orientation#=1 "-ThumbnailImage<=$folder/thumbnail.jpg" "$picture"
  # Our settings stay out of the user's home.
  export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config"
  mkdir -p "$XDG_CONFIG_HOME"

  local names=(glimmora exiftran jpegtran glimmora-flag exiv2-flag)
  local commands=(
    "'$cli' rotate '$folder/glimmora.jpg'"
    "exiftran -9 -i '$folder/exiftran.jpg'"
    "jpegtran -rotate 90 -copy all -outfile '$folder/jpegtran-out.jpg' '$folder/jpegtran.jpg'"
    "'$cli' rotate --flag-only '$folder/glimmora-flag.jpg'"
    "exiv2 -M'set Exif.Image.Orientation 6' '$folder/exiv2-flag.jpg'"
  )
  local arguments=() index
  for index in "${!names[@]}"; do
    arguments+=(--prepare "cp '$picture' '$folder/${names[index]}.jpg'" -n "${names[index]}" "${commands[index]}")
  done
  hyperfine --warmup 2 --runs 10 --export-json "$folder/times.json" "${arguments[@]}" >/dev/null
  for index in "${!names[@]}"; do
    cp "$picture" "$folder/${names[index]}.jpg"
    /usr/bin/time -v sh -c "${commands[index]}" 2> "$folder/${names[index]}.memory" >/dev/null
  done

  python3 - "$folder" "${names[@]}" <<'PY'
import json, re, sys
folder, names = sys.argv[1], sys.argv[2:]
means = {r["command"]: r["mean"] * 1000 for r in json.load(open(f"{folder}/times.json"))["results"]}
peaks = {}
for name in names:
    text = open(f"{folder}/{name}.memory").read()
    peaks[name] = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1)) / 1024
print(f"  {'program':16s} {'mean ms':>9s} {'peak MiB':>9s}")
for name in names:
    print(f"  {name:16s} {means[name]:9.1f} {peaks[name]:9.1f}")
for ours, tools in (("glimmora", ("exiftran", "jpegtran")), ("glimmora-flag", ("exiv2-flag",))):
    for tool in tools:
        print(f"  {ours} / {tool}: time ratio {means[ours] / means[tool]:5.2f}, memory ratio {peaks[ours] / peaks[tool]:5.2f}")
PY
}

if [ "${1:-}" = "--rotation" ]; then
  rotation_comparison "$GLIMMORA_ROOT/${2:-build/release}/bin/glimmora-cli"
  exit 0
fi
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
         "Thumbnails": ["Exiv2Thumbnails", "VipsthumbnailFolder"], "ThumbnailsIntoSharedCache": ["VipsthumbnailFolder"],
         "NextCold": ["VipsthumbnailCold"]}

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

rotation_comparison "$GLIMMORA_ROOT/build/release/bin/glimmora-cli"
