#!/usr/bin/env bash
# Rotates camera-like JPEG pictures in place with glimmora-cli, kills the rotation with SIGKILL at
# a random instant, again and again, and checks after each kill that every picture is either its
# old or its new version (by checksum against a rotation of a separate copy that ran to its end)
# and decodes whole.
#
#   scripts/rotate-kill-test.sh [--cli PATH] [--rounds N] [--pictures N] [--size WxH]
#
# Without --cli, glimmora-cli is built in build/test. Needs ImageMagick's convert, exiftool and
# djpeg (libjpeg-turbo-progs). Exit status 1 on any loss.
set -euo pipefail

cli=""
rounds=20
pictures=100
size="2048x1536"
while [ $# -gt 0 ]; do
  case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --pictures) pictures="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    *) echo "usage: scripts/rotate-kill-test.sh [--cli PATH] [--rounds N] [--pictures N] [--size WxH]" >&2; exit 2 ;;
  esac
done

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ -z "$cli" ]; then
  install_packages imagemagick libimage-exiftool-perl libjpeg-turbo-progs
  configure_build build/test Debug >/dev/null
  cmake --build "$GLIMMORA_ROOT/build/test" --target glimmora-cli -j "$(build_jobs)"
  cli="$GLIMMORA_ROOT/build/test/bin/glimmora-cli"
fi

work="$(mktemp -d "$(dirname "$cli")/rotate-kill.XXXXXX")"
trap 'rm -rf "$work"' EXIT
pictures_folder="$work/pictures"
reference="$work/reference"
mkdir -p "$pictures_folder" "$reference"

# The tool's settings and comment list go to a home of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

now_ms() { date +%s%3N; }

# One camera-like picture: smooth plasma with grain, 4:2:0, the EXIF of a sample camera file when
# there is one, and an EXIF thumbnail. Each copy gets a comment segment of its own right after
# the start of the picture, so that every file differs.
echo "Making $pictures pictures of $size in $pictures_folder"
base="$work/base.jpg"
convert -size 640x480 plasma:fractal -blur 0x2 -resize "$size!" -attenuate 0.7 +noise Gaussian \
  -quality 92 -sampling-factor 2x2 "$base"
convert "$base" -resize 160x120 -quality 80 "$work/thumbnail.jpg"
camera_sample="$GLIMMORA_ROOT/../shared/samples/Nikon_D70.jpg"
if [ -f "$camera_sample" ]; then
  exiftool -q -q -overwrite_original -TagsFromFile "$camera_sample" -all:all "$base"
else
  exiftool -q -q -overwrite_original -Orientation#=1 -DateTimeOriginal="2004:11:21 21:29:12" "$base"
fi
exiftool -q -q -overwrite_original "-ThumbnailImage<=$work/thumbnail.jpg" "$base"

# jpeg_with_comment FILE TEXT: the base picture with a comment segment after its start.
jpeg_with_comment() {
  local file="$1" text="$2" length
  length=$(( ${#text} + 2 ))
  {
    printf '\xff\xd8\xff\xfe'
    printf "\\x$(printf %02x $(( length >> 8 )))\\x$(printf %02x $(( length & 255 )))"
    printf '%s' "$text"
    tail -c +3 "$base"
  } > "$file"
}
for number in $(seq 1 "$pictures"); do
  jpeg_with_comment "$pictures_folder/IMG_$(printf %04d "$number").JPG" "picture $number"
done

# sums FOLDER: "name checksum" lines of the pictures, sorted by name.
sums() { (cd "$1" && sha256sum -- *.JPG | awk '{ print $2, $1 }' | sort); }

killed=0
finished=0
lost=0
undecodable=0
changed_total=0
for round in $(seq 1 "$rounds"); do
  # The allowed versions: the pictures as they are now, and as a rotation that runs to its end
  # makes them.
  rm -f "$reference"/*
  cp -p "$pictures_folder"/*.JPG "$reference"/
  started=$(now_ms)
  "$cli" rotate "$reference"/*.JPG >/dev/null
  run_ms=$(( $(now_ms) - started ))
  sums "$pictures_folder" > "$work/old"
  sums "$reference" > "$work/new"

  "$cli" rotate "$pictures_folder"/*.JPG >/dev/null 2>&1 &
  rotator=$!
  delay_ms=$(( (RANDOM * 32768 + RANDOM) % (run_ms > 1 ? run_ms : 1) ))
  sleep "$(( delay_ms / 1000 )).$(printf %03d $(( delay_ms % 1000 )))"
  if kill -KILL "$rotator" 2>/dev/null; then
    killed=$(( killed + 1 ))
  else
    finished=$(( finished + 1 ))
  fi
  wait "$rotator" 2>/dev/null || true

  sums "$pictures_folder" > "$work/now"
  round_old=0
  round_new=0
  while read -r name old_sum new_sum now_sum; do
    if [ "$now_sum" = "$new_sum" ]; then
      round_new=$(( round_new + 1 ))
    elif [ "$now_sum" = "$old_sum" ]; then
      round_old=$(( round_old + 1 ))
    else
      echo "LOST: $name in round $round"
      lost=$(( lost + 1 ))
    fi
  done < <(join "$work/old" "$work/new" | join - "$work/now")
  for picture in "$pictures_folder"/*.JPG; do
    if ! djpeg -scale 1/8 -outfile /dev/null "$picture" 2>/dev/null; then
      echo "UNDECODABLE: $(basename "$picture") in round $round"
      undecodable=$(( undecodable + 1 ))
    fi
  done
  # A picture that is gone is lost as well.
  gone=$(join -v 1 "$work/old" "$work/now" | wc -l)
  if [ "$gone" -ne 0 ]; then
    echo "GONE: $gone pictures in round $round"
    lost=$(( lost + gone ))
  fi
  changed_total=$(( changed_total + round_new ))
  leftovers=$(find "$pictures_folder" -name '*.trans' | wc -l)
  echo "round $round: kill after ${delay_ms} of ~${run_ms} ms; $round_new rotated, $round_old as before," \
       "$leftovers \".trans\" left"
done

echo
echo "Summary: $pictures pictures of $size, $rounds rounds: $killed rotations killed, $finished ended before the kill;"
echo "$changed_total picture rotations completed in all; every picture checked against its old and new version."
if [ $lost -ne 0 ] || [ $undecodable -ne 0 ]; then
  echo "FAILED: $lost pictures neither old nor new, $undecodable do not decode."
  exit 1
fi
echo "No picture lost: each was old or new and decoded whole after every kill."
