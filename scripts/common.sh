# Shared by the run, test, bench and package scripts: installs what the build needs and configures a build.
# Sourced, not run.

GLIMMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

GLIMMORA_PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins gstreamer1.0-plugins-base
  libgtest-dev libgmock-dev libbenchmark-dev
  libjpeg62-turbo-dev libturbojpeg0-dev liblcms2-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libsane-dev
  # exiftool: the tests compare our reading of EXIF data with its reading
  libimage-exiftool-perl
)

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages that are missing; extra package names may be given.
install_packages() {
  local wanted=("${GLIMMORA_PACKAGES[@]}" "$@") missing=() package
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# configure_build FOLDER BUILD_TYPE [CMAKE OPTIONS...]
configure_build() {
  local folder="$1" type="$2"
  shift 2
  cmake -S "$GLIMMORA_ROOT" -B "$GLIMMORA_ROOT/$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
}

build_jobs() { nproc 2>/dev/null || echo 2; }
