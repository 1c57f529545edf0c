# Shared by scripts/play and scripts/test: installs what is missing and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"  # JOBS=N limits the build on a shared machine

PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libfontconfig-dev
  libsqlite3-dev libssl-dev nlohmann-json3-dev libutfcpp-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-arphic-ukai fonts-wqy-microhei
  python3-fonttools opencc libopencc-dev librsvg2-bin sox libsox-fmt-mp3 lame espeak-ng
  xvfb xauth xdotool imagemagick
  lintian desktop-file-utils appstream file
  clang libclang-rt-14-dev python3
)

# The browser build's tools (scripts/web-deps): Debian's emscripten with the unversioned LLVM tools
# it calls (llvm-ar, llvm-ranlib: package llvm; emscripten alone leaves them out), apt-get source's
# helpers, the font subsetter, OpenCC for the Traditional texts, Tcl, which builds SQLite's
# single-file form, and SoX, which makes the MP3 tone of the libraries' smoke test.
WEB_PACKAGES=(
  emscripten llvm nodejs build-essential cmake make pkg-config dpkg-dev xz-utils python3 python3-fonttools tcl
  sox libsox-fmt-mp3 libutfcpp-dev
  opencc fonts-arphic-ukai fonts-wqy-microhei
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# build DIR [cmake options...]
build_in() {
  local dir="$1"; shift
  # Line tables only (-g1): stack traces keep their lines, and the build takes a fifth less time,
  # which a two-core machine needs to run the whole of scripts/test within the hour.
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# The sanitizer build (build-asan/): clang with AddressSanitizer, UndefinedBehaviorSanitizer and
# the fuzzers' coverage, so that the game, its tests and the libFuzzer targets of fuzz/ come from
# one build. configure_sanitizer_build [cmake options...]
configure_sanitizer_build() {
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
    -DPALACE_SANITIZE=ON -DPALACE_FUZZ=ON -DPALACE_BENCH=OFF "$@" >/dev/null
}

# ctest_all DIR [ctest options...]: runs ctest in DIR and fails on a failed test and on a skipped
# one too (a test that skips itself for want of fonts or art proves nothing), naming the skipped.
ctest_all() {
  local dir="$1"; shift
  local log="$dir/ctest-output.log" status=0
  (cd "$dir" && ctest --output-on-failure "$@") 2>&1 | tee "$log" || status=$?
  local skipped
  skipped="$(awk '/^The following tests did not run:/ { on = 1; next } on && /^[[:space:]]+[0-9]+ - / { print; next } { on = 0 }' "$log")"
  if [ -n "$skipped" ]; then
    echo "Skipped tests count as failures here:"
    echo "$skipped"
    [ "$status" -eq 0 ] && status=1
  fi
  return "$status"
}

# The browser build and its tests (scripts/web, the web part of scripts/test): Debian's emscripten,
# the icons' renderer, the PNG recompressor, Node and npm for the test driver, and the browser the tests drive.
WEB_APP_PACKAGES=(emscripten llvm node-acorn librsvg2-bin optipng python3 nodejs chromium)
# Debian's npm, unless the machine's Node brings its own (a Node that is not Debian's conflicts with it).
command -v npm >/dev/null 2>&1 || WEB_APP_PACKAGES+=(npm)
