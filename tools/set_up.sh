# Shared by ./play and ./test: installs what is missing, then configures and builds.

play_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpugixml-dev nlohmann-json3-dev
  libgl1 libegl1 libgl1-mesa-dri
  python3 python3-numpy python3-pil librsvg2-bin fonts-liberation fonts-quicksand
  sox libsox-fmt-mp3 festival festvox-us-slt-hts abcmidi fluidsynth timgm6mb-soundfont fluid-soundfont-gs
)
test_packages=(libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool clang-format)

install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. The game needs what these packages hold:" "$@" >&2
    return
  fi

  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTIONS...]
build() {
  local folder=$1
  shift
  cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@"
  cmake --build "$folder"
}
