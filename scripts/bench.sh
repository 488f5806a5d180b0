#!/usr/bin/env bash
# Builds in Release and runs every benchmark in bench/, then prints each of our timings as a ratio
# to the command-line tool that does the same job. A ratio below 1 means we are faster. Then
# compares whole programs: glimmora-cli's lossless rotation with exiftran, jpegtran and exiv2, its
# resize with vips and convert, its quality estimate with identify.
#   scripts/bench.sh [BENCHMARK_FILTER]
#   scripts/bench.sh --rotation [BUILD_FOLDER]   only the rotation comparison, with the glimmora-cli
#                                                of that Release build (default build/release)
#   scripts/bench.sh --output [BUILD_FOLDER]     only the resize and quality comparison, likewise
# These two build nothing: build glimmora-cli first, by a run without options or by
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMORA_TESTS=OFF
#   cmake --build build/release --target glimmora-cli
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages libjpeg-turbo-progs exiftran exiv2 libvips-tools imagemagick libimage-exiftool-perl hyperfine python3

# camera_pixels WxH FILE [WRITE OPTIONS...]: a picture of WxH pixels like a camera's, plasma blurred and
# enlarged from a quarter of the size, with grain; the options go to convert's writer.
camera_pixels() {
  local size="$1" file="$2"
  shift 2
  convert -size "$((${size%x*} / 4))x$((${size#*x} / 4))" plasma:fractal -blur 0x2 -resize "$size!" \
    -attenuate 0.7 +noise Gaussian "$@" "$file"
}

# camera_picture FILE.jpg: a 24-megapixel camera picture, quality 92, 4:2:0, with the EXIF data of a
# sample camera file (when there is one), orientation 1 and a thumbnail of its own.
camera_picture() {
  local picture="$1" thumbnail="${1%.jpg}-thumbnail.jpg" sample="$GLIMMORA_ROOT/../shared/samples/Nikon_D70.jpg"
  camera_pixels 6000x4000 "$picture" -quality 92 -sampling-factor 2x2
  convert "$picture" -resize 160x120 -quality 80 "$thumbnail"
  if [ -f "$sample" ]; then
    exiftool -q -q -overwrite_original -TagsFromFile "$sample" -all:all "$picture"
  fi
  exiftool -q -q -overwrite_original -Orientation#=1 "-ThumbnailImage<=$thumbnail" "$picture"
  rm "$thumbnail"
}

# Our settings stay out of the user's home.
private_home() {
  export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config"
  mkdir -p "$XDG_CONFIG_HOME"
}

# compare_programs FOLDER RUNS PICTURES PAIRS NAME PREPARE COMMAND [NAME PREPARE COMMAND...]
# Times each command with hyperfine (its PREPARE runs untimed before every run; ":" for nothing),
# then measures its peak resident size in one more run by /usr/bin/time -v, and prints per program
# the mean, the mean per picture when a run handles several PICTURES, the peak, and the ratios
# ours / tool of PAIRS ("ours:tool,tool ours:tool"): below 1 we are faster or smaller.
compare_programs() {
  local folder="$1" runs="$2" pictures="$3" pairs="$4" names=() prepares=() commands=() arguments=() index
  shift 4
  while [ $# -gt 0 ]; do
    names+=("$1") prepares+=("$2") commands+=("$3")
    arguments+=(--prepare "$2" -n "$1" "$3")
    shift 3
  done
  mkdir -p "$folder"
  hyperfine --warmup 1 --runs "$runs" --export-json "$folder/times.json" "${arguments[@]}" >/dev/null
  for index in "${!names[@]}"; do
    sh -c "${prepares[index]}"
    /usr/bin/time -v sh -c "${commands[index]}" 2> "$folder/${names[index]}.memory" >/dev/null
  done

  python3 - "$folder" "$pictures" "$pairs" <<'PY'
import json, re, sys
folder, pictures, pairs = sys.argv[1], int(sys.argv[2]), sys.argv[3].split()
means = {r["command"]: r["mean"] * 1000 for r in json.load(open(f"{folder}/times.json"))["results"]}
peaks = {}
for name in means:
    text = open(f"{folder}/{name}.memory").read()
    peaks[name] = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1)) / 1024
tools = {ours: set(partners.split(",")) for ours, _, partners in (pair.partition(":") for pair in pairs)}
columns = list(dict.fromkeys(tool for pair in pairs for tool in pair.partition(":")[2].split(",")))
per_picture = f" {'ms/picture':>10s}" if pictures > 1 else ""
print(f"  {'program':20s} {'mean ms':>9s}{per_picture} {'peak MiB':>9s}" + "".join(f"  {tool:>17s}" for tool in columns))
print(f"  {'':20s} {'':9s}{' ' * len(per_picture)} {'':9s}" + "  ours / tool: time, memory" * bool(columns))
for name, mean in means.items():
    row = f"  {name:20s} {mean:9.1f}" + (f" {mean / pictures:10.1f}" if pictures > 1 else "") + f" {peaks[name]:9.1f}"
    for tool in columns:
        paired = tool in tools.get(name, ())
        row += f"  {mean / means[tool]:11.2f} {peaks[name] / peaks[tool]:5.2f}" if paired else " " * 19
    print(row.rstrip())
PY
}

# Lossless rotation of a 24-megapixel camera picture (camera_picture): `glimmora-cli rotate` against
# `exiftran -9 -i` (in place, thumbnail turned too) and `jpegtran -rotate 90 -copy all` (into a new
# file), and the rotation by the orientation flag alone (`--flag-only`) and `glimmora-cli orient` against
# exiv2 setting the flag. Every run starts from a fresh copy of the picture.
rotation_comparison() {
  local cli="$1" folder picture
  folder="$(mktemp -d)"
  trap 'rm -rf "$folder"; trap - RETURN' RETURN
  picture="$folder/camera.jpg"
  echo "== lossless rotation of a 24-megapixel picture (making it in $folder)"
  camera_picture "$picture"
  private_home "$folder"
  local fresh="cp '$picture' '$folder'"
  compare_programs "$folder/times" 10 1 "glimmora:exiftran,jpegtran glimmora-flag:exiv2-flag glimmora-orient:exiv2-flag" \
    glimmora "$fresh/glimmora.jpg" "'$cli' rotate '$folder/glimmora.jpg'" \
    exiftran "$fresh/exiftran.jpg" "exiftran -9 -i '$folder/exiftran.jpg'" \
    jpegtran "$fresh/jpegtran.jpg" "jpegtran -rotate 90 -copy all -outfile '$folder/jpegtran-out.jpg' '$folder/jpegtran.jpg'" \
    glimmora-flag "$fresh/glimmora-flag.jpg" "'$cli' rotate --flag-only '$folder/glimmora-flag.jpg'" \
    glimmora-orient "$fresh/glimmora-orient.jpg" "'$cli' orient '$folder/glimmora-orient.jpg' 6" \
    exiv2-flag "$fresh/exiv2-flag.jpg" "exiv2 -M'set Exif.Image.Orientation 6' '$folder/exiv2-flag.jpg'"
}

# Resizing three 24-megapixel camera pictures (camera_picture) to 1600 x 1067 JPEG files at quality
# 90 and 4:2:0, keeping their picture data: `glimmora-cli resize` with each interpolator against
# `vips resize` (Lanczos 3) and `convert -resize`, and against both decoding the picture reduced as
# glimmora-cli does (by libjpeg's DCT scaling, here to 3/8): `vips thumbnail` and convert with the
# `jpeg:size` hint. The tools are told to write what glimmora-cli writes unasked: vips subsamples the
# chrominance (at quality 90 it would not), convert leaves the Huffman tables standard (it would
# optimise them). Each program writes into a folder of its own, emptied before every run; what each
# wrote is printed after the times. vips also brings the EXIF picture size up to date, convert
# leaves it as it was. glimmora-cli cuts the fraction off a scaled side (4000 × 1600 / 6000 = 1066.67
# would be 1066), so its box is 1067 high and a pixel wider than 1600, which lets the height decide.
# Then estimating the JPEG quality: `glimmora-cli quality` against `identify -format %Q`, which
# decodes the picture, and with `-ping`, which reads the quantisation tables alone; timed on one
# 24-megapixel picture and on eight of 1600 x 1067, and compared with the quality pictures were
# written at by cjpeg and by ImageMagick (which optimises its Huffman tables: smaller files than the
# standard tables give, which our estimate by the file's size reads as a lower quality), and on the
# sample camera files (written at a quality nobody tells).
output_comparison() {
  local cli="$1" folder index
  folder="$(mktemp -d)"
  trap 'rm -rf "$folder"; trap - RETURN' RETURN
  echo "== resizing three 24-megapixel pictures to 1600 x 1067 (making them in $folder)"
  for index in 1 2 3; do
    camera_picture "$folder/camera-$index.jpg"
  done
  private_home "$folder"
  # glimmora-cli resizes the three pictures in one call, the tools one picture a call ("$in" into "$out").
  local interpolators=(sinc2 rothstein lanczos bilinear bicubic b-spline gauss) resizes=() programs=() pairs=() name out
  for index in "${!interpolators[@]}"; do
    name="glimmora-${interpolators[index]}"
    resizes+=("$name" "'$cli' resize --box 1601x1067 --quality 90 --interpolator $index '$folder'/camera-?.jpg \
--out '$folder/out/$name'")
    pairs+=("$name:vips,vips-thumbnail,convert,convert-hint")
  done
  local magick="-resize 1600x -quality 90 -sampling-factor 2x2 -define jpeg:optimize-coding=false \"\$out\""
  local tools=(vips "vips resize \"\$in\" \"\$out[Q=90,subsample-mode=on]\" 0.26666666666666666"
               vips-thumbnail "vips thumbnail \"\$in\" \"\$out[Q=90,subsample-mode=on]\" 1600"
               convert "convert \"\$in\" $magick"
               convert-hint "convert -define jpeg:size=1600x1067 \"\$in\" $magick")
  for ((index = 0; index < ${#tools[@]}; index += 2)); do
    resizes+=("${tools[index]}" "for n in 1 2 3; do in='$folder'/camera-\$n.jpg out='$folder/out/${tools[index]}'/camera-\$n.jpg; \
${tools[index + 1]}; done")
  done
  for ((index = 0; index < ${#resizes[@]}; index += 2)); do
    name="${resizes[index]}"
    programs+=("$name" "rm -rf '$folder/out/$name' && mkdir -p '$folder/out/$name'" "${resizes[index + 1]}")
  done
  compare_programs "$folder/resize-times" 5 3 "${pairs[*]}" "${programs[@]}"
  echo "  written (the first of three):"
  for out in "$folder"/out/*; do
    printf '  %-20s %s\n' "$(basename "$out")" "$(identify -format '%wx%h, quality %Q, sampling %[jpeg:sampling-factor], %b' \
      "$(find "$out" -name '*.jpg' | sort | head -n 1)")"
  done

  echo "== estimating the JPEG quality"
  local quality qualities=(50 60 70 75 80 85 90 95)
  mkdir -p "$folder/written"
  camera_pixels 1600x1067 "$folder/plain.ppm"
  for quality in "${qualities[@]}"; do
    cjpeg -quality "$quality" -outfile "$folder/written/cjpeg-$quality.jpg" "$folder/plain.ppm"
    convert "$folder/plain.ppm" -quality "$quality" -sampling-factor 2x2 "$folder/written/magick-$quality.jpg"
  done
  echo "  one 24-megapixel picture"
  compare_programs "$folder/quality-times-24MP" 5 1 "glimmora:identify,identify-ping" \
    glimmora : "'$cli' quality '$folder/camera-1.jpg'" \
    identify : "identify -format '%Q\n' '$folder/camera-1.jpg'" \
    identify-ping : "identify -ping -format '%Q\n' '$folder/camera-1.jpg'"
  echo "  eight pictures of 1600 x 1067 (cjpeg, qualities ${qualities[*]})"
  compare_programs "$folder/quality-times-folder" 5 8 "glimmora:identify,identify-ping" \
    glimmora : "'$cli' quality '$folder'/written/cjpeg-*.jpg" \
    identify : "identify -format '%Q\n' '$folder'/written/cjpeg-*.jpg" \
    identify-ping : "identify -ping -format '%Q\n' '$folder'/written/cjpeg-*.jpg"

  local samples=()
  if [ -d "$GLIMMORA_ROOT/../shared/samples" ]; then
    samples=("$GLIMMORA_ROOT"/../shared/samples/*.jpg)
  fi
  python3 - "$cli" "$folder"/written/cjpeg-*.jpg "$folder"/written/magick-*.jpg "${samples[@]}" <<'PY'
import json, os, re, statistics, subprocess, sys
cli, files = sys.argv[1], sys.argv[2:]
# The estimates come in one call; the exit status is 1 when a picture got none.
ours = {entry["file"]: entry["quality"] for entry in
        json.loads(subprocess.run([cli, "quality", "--json", *files], capture_output=True, text=True).stdout)}
def identified(path):
    text = subprocess.run(["identify", "-format", "%Q", path], capture_output=True, text=True).stdout
    return int(text) if text.isdigit() else None
def difference(a, b):
    return f"{a - b:+d}" if a is not None and b is not None and a >= 0 else "-"
print(f"  {'file':34s} {'written':>7s} {'ours':>5s} {'identify':>8s} {'ours-written':>12s} {'identify-written':>16s} {'ours-identify':>13s}")
errors = {}
for path in files:
    name = os.path.basename(path)
    known = re.fullmatch(r"(cjpeg|magick)-(\d+)\.jpg", name)
    written = int(known.group(2)) if known else None
    estimate, theirs = ours.get(path), identified(path)
    if known and estimate is not None and estimate >= 0:
        errors.setdefault(known.group(1), []).append(abs(estimate - written))
    print(f"  {name:34s} {written if written is not None else '?':>7} {estimate:>5} {theirs if theirs is not None else '?':>8}"
          f" {difference(estimate, written):>12s} {difference(theirs, written):>16s} {difference(estimate, theirs):>13s}")
for writer, values in errors.items():
    print(f"  written by {writer}: ours off by {statistics.mean(values):.1f} on average, at most {max(values)}")
PY
}

case "${1:-}" in
  --rotation)
    rotation_comparison "$GLIMMORA_ROOT/${2:-build/release}/bin/glimmora-cli"
    exit 0 ;;
  --output)
    output_comparison "$GLIMMORA_ROOT/${2:-build/release}/bin/glimmora-cli"
    exit 0 ;;
esac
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
         "NextCold": ["VipsthumbnailCold"], "CopyFolder": ["CpFolder"]}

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
output_comparison "$GLIMMORA_ROOT/build/release/bin/glimmora-cli"
