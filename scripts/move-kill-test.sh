#!/usr/bin/env bash
# Moves pictures with their companions between two file systems with glimmora-cli, kills the
# move with SIGKILL at a random instant, again and again, and then checks that every picture
# and companion is still whole (same size and checksum as made) in at least one of the places.
#
#   scripts/move-kill-test.sh [--cli PATH] [--rounds N] [--pictures N]
#
# Without --cli, glimmora-cli is built in build/test. The pictures start on the memory file
# system /dev/shm when it is a file system of its own, so that every move crosses file systems;
# otherwise both folders are on the disk and the summary says so. Exit status 1 on any loss.
set -euo pipefail

cli=""
rounds=20
pictures=200
while [ $# -gt 0 ]; do
  case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --pictures) pictures="$2"; shift 2 ;;
    *) echo "usage: scripts/move-kill-test.sh [--cli PATH] [--rounds N] [--pictures N]" >&2; exit 2 ;;
  esac
done

if [ -z "$cli" ]; then
  source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
  install_packages
  configure_build build/test Debug >/dev/null
  cmake --build "$GLIMMORA_ROOT/build/test" --target glimmora-cli -j "$(build_jobs)"
  cli="$GLIMMORA_ROOT/build/test/bin/glimmora-cli"
fi

# The disk folder lives beside the tool's build, on the disk.
work="$(mktemp -d "$(dirname "$cli")/move-kill.XXXXXX")"
if [ -d /dev/shm ] && [ "$(stat -c %d /dev/shm)" != "$(stat -c %d "$work")" ]; then
  memory="$(mktemp -d /dev/shm/glimmora-move-kill.XXXXXX)"
  crossing="yes"
else
  memory="$work/second"
  mkdir "$memory"
  crossing="no"
fi
disk="$work/disk"
mkdir "$disk"
trap 'rm -rf "$work" "$memory"' EXIT

# The tool's comment list goes to a home of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

# A small JPEG picture; each file made from it gets a comment segment of its own, so that every
# file differs in content and size.
base_jpeg='/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/2wBDAQkJCQwLDBgNDRgyIRwhMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjL/wAARCAAIAAgDASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUFBAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq8vP09fb3+Pn6/9oADAMBAAIRAxEAPwCSFjfQ3aRWcTRwJK9rYuDuK+WqjJYkLjIBHJBPUZU0UUVvQoQqp+01ttfoctXOcXh/4UrJ66ei/wAz/9k='

# jpeg_with_comment FILE TEXT PADDING: the base picture with a comment segment after its start.
jpeg_with_comment() {
  local file="$1" text="$2" padding="$3" payload length
  payload="$work/payload"
  { printf '%s' "$text"; head -c "$padding" /dev/urandom; } > "$payload"
  length=$(( $(stat -c %s "$payload") + 2 ))
  {
    printf '\xff\xd8\xff\xfe'
    printf "\\x$(printf %02x $(( length >> 8 )))\\x$(printf %02x $(( length & 255 )))"
    cat "$payload"
    printf '%s' "$base_jpeg" | base64 -d | tail -c +3
  } > "$file"
}

echo "Making $pictures pictures with their companions in $memory"
for number in $(seq 1 "$pictures"); do
  name="IMG_$number.JPG"
  jpeg_with_comment "$memory/$name" "picture $number " $(( RANDOM % 40000 + 1000 ))
  jpeg_with_comment "$memory/$name.original" "original $number " $(( RANDOM % 40000 + 1000 ))
  { printf 'RIFF'; head -c $(( RANDOM % 30000 + 500 )) /dev/urandom; } > "$memory/IMG_$number.wav"
done
manifest="$work/manifest"
(cd "$memory" && sha256sum -- *) > "$manifest"
files=$(wc -l < "$manifest")

killed=0
finished=0
# The kill comes at a random instant below a bound per direction, which follows how long the
# moves take: halved when a move ended before its kill, raised a little when it was killed.
bound_ms=(800 800)
for round in $(seq 1 "$rounds"); do
  direction=$(( round % 2 ))
  if [ $direction -eq 1 ]; then from="$memory" to="$disk"; else from="$disk" to="$memory"; fi
  shopt -s nullglob
  moving=("$from"/IMG_*.JPG)
  shopt -u nullglob
  [ ${#moving[@]} -eq 0 ] && continue
  "$cli" move "${moving[@]}" --to "$to" >/dev/null 2>&1 &
  mover=$!
  delay_ms=$(( (RANDOM * 32768 + RANDOM) % bound_ms[direction] ))
  sleep "$(( delay_ms / 1000 )).$(printf %03d $(( delay_ms % 1000 )))"
  if kill -KILL "$mover" 2>/dev/null; then
    killed=$(( killed + 1 ))
    bound_ms[direction]=$(( bound_ms[direction] * 5 / 4 ))
  else
    finished=$(( finished + 1 ))
    bound_ms[direction]=$(( bound_ms[direction] > 40 ? bound_ms[direction] / 2 : 20 ))
  fi
  wait "$mover" 2>/dev/null || true
  echo "round $round: ${#moving[@]} pictures from $(basename "$from") to $(basename "$to"), kill after ${delay_ms} ms;" \
       "now $(ls "$memory" | wc -l) files in memory, $(ls "$disk" | wc -l) on disk"
done

# Every file made must be whole in at least one of the places.
lost=0
in_both=0
while read -r sum name; do
  whole=0
  for place in "$memory" "$disk"; do
    if [ -f "$place/$name" ] && [ "$(sha256sum < "$place/$name" | cut -d' ' -f1)" = "$sum" ]; then
      whole=$(( whole + 1 ))
    fi
  done
  if [ $whole -eq 0 ]; then
    echo "LOST: $name"
    lost=$(( lost + 1 ))
  fi
  [ $whole -eq 2 ] && in_both=$(( in_both + 1 ))
done < "$manifest"
leftovers=$(find "$memory" "$disk" -name '*.tmp' | wc -l)

echo
echo "Summary: $files files ($pictures pictures with \".original\" and \".wav\"), $rounds rounds:" \
     "$killed moves killed, $finished ended before the kill."
if [ "$crossing" = yes ]; then
  echo "The moves crossed file systems (/dev/shm and the disk)."
else
  echo "/dev/shm is not a file system of its own here: both folders were on one disk, so the" \
       "cross-device path was not exercised."
fi
echo "Whole in both places (killed between arrival and removal): $in_both; temporary files left: $leftovers."
if [ $lost -ne 0 ]; then
  echo "FAILED: $lost files lost."
  exit 1
fi
echo "No file lost."
