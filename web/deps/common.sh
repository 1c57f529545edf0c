# Shared by scripts/web-deps: the emscripten environment, the private apt state, and the loop that
# fetches, builds and records one library. Each library's recipe is web/deps/NAME.sh, which sets
# DEB_SOURCE (the Debian source package), DEPENDS (libraries whose rebuild forces this one),
# PRODUCES (files under OUT it must make) and defines build_NAME SRC BUILD OUT (SRC: the unpacked
# Debian source with its patches applied), run in a bash of its own with -e.

WEB_DEPS_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$WEB_DEPS_DIR/cmake-args.sh"
source "$WEB_DEPS_DIR/readme.sh"  # not part of any library's stamp: a change of words rebuilds nothing
SYSTEM_EM_CACHE=/usr/share/emscripten/cache

# The environment every emcc call of the browser build runs in; written to OUT/env.sh so that the
# game's own browser build uses the same one. Debian's emscripten ships its system libraries
# prebuilt in a cache it may not write (FROZEN_CACHE). The build gets a writable cache of its own
# in build-web/emcache: a tree of links to the shipped one, so nothing is copied and emcc may add a
# variant it lacks, built from its own shipped sources.
web_deps_env() {
  local out="$1" cache
  cache="$(dirname "$out")/emcache"
  if [ ! -f "$cache/sysroot_install.stamp" ]; then
    rm -rf "$cache.tmp"
    mkdir -p "$cache.tmp"
    cp -rs "$SYSTEM_EM_CACHE/." "$cache.tmp/"
    rm -f "$cache.tmp/cache.lock" "$cache.tmp/sanity.txt"
    rm -rf "$cache" && mv "$cache.tmp" "$cache"
  fi
  cat >"$out/env.sh" <<ENV
# Source this before emcc/em++/emcmake for the browser build (written by scripts/web-deps).
export EM_CACHE="$cache"
export EM_FROZEN_CACHE=""   # empty: the cache above may grow
export EM_PKG_CONFIG_PATH="$out/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$out/lib/pkgconfig"
export PALACE_WEB_DEPS="$out"
# Link flags SDL2's Web Audio code needs (it calls these JS helpers from its inline JS).
export WEB_DEPS_LDFLAGS='-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=["\$autoResumeAudioContext","\$dynCall"]'
ENV
  # shellcheck disable=SC1091
  source "$out/env.sh"
  # What emcc runs for a compile, for web/deps/bin/emcc, which stands in for emcc in the recipes.
  WEB_DEPS_EMCC="$(command -v emcc)" WEB_DEPS_EM_CONFIG="$(command -v em-config)"
  WEB_DEPS_CLANG="$(em-config LLVM_ROOT)/clang-$(em-config CLANG_ADD_VERSION 2>/dev/null || true)"
  [ -x "$WEB_DEPS_CLANG" ] || WEB_DEPS_CLANG="$(em-config LLVM_ROOT)/clang"
  WEB_DEPS_EMCC_CFLAGS="$(emcc --cflags)"
  WEB_DEPS_EMCC_V="$cache/emcc-v.txt"
  emcc -v 2>"$WEB_DEPS_EMCC_V"
  # emar and emranlib only hand their arguments to these (and start Python first).
  WEB_AR="$(em-config LLVM_ROOT)/llvm-ar" WEB_RANLIB="$(em-config LLVM_ROOT)/llvm-ranlib"
  export WEB_DEPS_EMCC WEB_DEPS_EM_CONFIG WEB_DEPS_CLANG WEB_DEPS_EMCC_CFLAGS WEB_DEPS_EMCC_V WEB_AR WEB_RANLIB
}

# A private apt state: its own sources.list holding deb-src lines for the mirrors the machine's
# apt is configured with (deb822 .sources files and one-line .list files), its own lists and
# cache. Nothing under /etc/apt or /var/lib/apt is touched.
web_deps_apt_init() {
  local dir="$1"
  mkdir -p "$dir/state/lists/partial" "$dir/cache/archives/partial" "$dir/src"
  /usr/bin/python3 "$WEB_DEPS_DIR/deb-src-lines.py" /etc/apt/sources.list /etc/apt/sources.list.d >"$dir/sources.list.new"
  [ -s "$dir/sources.list.new" ] || { echo "web-deps: no Debian mirror found in /etc/apt" >&2; exit 1; }
  mv "$dir/sources.list.new" "$dir/sources.list"
  APT_OPTS=(-o "Dir::Etc::SourceList=$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State=$dir/state" -o "Dir::Cache=$dir/cache" -o Debug::NoLocking=1)
  APT_SRC="$dir/src"
  if ! apt-get "${APT_OPTS[@]}" update -qq; then
    # Offline: the lists of the last run still say which versions were built.
    ls "$dir/state/lists/"*Sources* >/dev/null 2>&1 || { echo "web-deps: apt-get update failed" >&2; exit 1; }
    echo "web-deps: apt-get update failed; using the package lists of the last run" >&2
  fi
}

# The version apt-get source would fetch (the highest of the configured suites).
web_deps_version() {
  apt-get "${APT_OPTS[@]}" source --print-uris "$1" 2>/dev/null |
    sed -n "s/^'[^']*\/$1_\([^']*\)\.dsc' .*/\1/p" | head -1 | sed 's/%2[bB]/+/g; s/%7[eE]/~/g; s/%3[aA]/:/g'

}

# Fetches (once) and unpacks DEB_SOURCE at VERSION into the work folder; prints the source folder.
# Only the downloaded .dsc and tarballs stay after a build (web_deps_library removes the tree).
web_deps_fetch() {
  local pkg="$1" version="$2" dir="$APT_SRC/$1_$2"
  mkdir -p "$dir"
  if [ ! -f "$dir/.fetched" ]; then
    (cd "$dir" && apt-get "${APT_OPTS[@]}" source --download-only -qq "$pkg=$version" >/dev/null 2>&1) \
      || { rm -rf "$dir"; echo "web-deps: cannot fetch the source of $pkg $version" >&2; return 1; }
    touch "$dir/.fetched"
  fi
  rm -rf "$dir/tree"
  (cd "$dir" && dpkg-source --no-check -x ./*.dsc tree >/dev/null) \
    || { rm -rf "$dir"; echo "web-deps: cannot unpack $pkg $version (fetched again next time)" >&2; return 1; }
  echo "$dir/tree"
}

# The stamp that decides whether a library is rebuilt: its Debian version, its recipe and the
# stamps of what it builds on.
web_deps_stamp() {
  local lib="$1" version="$2" dep
  {
    echo "$version"
    sha256sum "$WEB_DEPS_DIR/$lib.sh" "$WEB_DEPS_DIR/common.sh" "$WEB_DEPS_DIR/cmake-args.sh" "$WEB_DEPS_DIR"/bin/* | cut -d' ' -f1
    for dep in $DEPENDS; do cat "$OUT/stamps/$dep" 2>/dev/null || echo "missing $dep"; done
  } | sha256sum | cut -d' ' -f1
}

web_deps_library() {
  local lib="$1" version stamp src t0
  unset DEB_SOURCE DEB_INSTALLED DEPENDS PRODUCES
  DEPENDS="" PRODUCES=""
  # shellcheck disable=SC1090
  source "$WEB_DEPS_DIR/$lib.sh"
  if [ -n "${DEB_INSTALLED:-}" ]; then
    # A header-only library taken from an installed Debian package (its recipe says why).
    version="$(dpkg-query -W -f='${Version}' "$DEB_INSTALLED" 2>/dev/null)"
    [ -n "$version" ] || { echo "web-deps: Debian's $DEB_INSTALLED is not installed" >&2; exit 1; }
    DEB_SOURCE="$DEB_INSTALLED"
  else
    version="$(web_deps_version "$DEB_SOURCE")"
  fi
  [ -n "$version" ] || { echo "web-deps: no source package $DEB_SOURCE in the configured mirrors" >&2; exit 1; }
  stamp="$(web_deps_stamp "$lib" "$version")"
  mkdir -p "$OUT/stamps"
  if [ "$(cat "$OUT/stamps/$lib" 2>/dev/null)" = "$stamp" ]; then
    echo "web-deps: $lib ($DEB_SOURCE $version) is up to date"
    return 0
  fi
  t0=$SECONDS
  if [ -n "${DEB_INSTALLED:-}" ]; then src=""; else src="$(web_deps_fetch "$DEB_SOURCE" "$version")" || exit 1; fi
  rm -rf "$WORK/build/$lib" && mkdir -p "$WORK/build/$lib"
  echo "web-deps: building $lib from $DEB_SOURCE $version"
  # A bash of its own, so that the recipe stops at its first failing command.
  local made=0 f
  JOBS="$JOBS" PATH="$WEB_DEPS_DIR/bin:$PATH" bash -euo pipefail -c 'source "$1/common.sh"; source "$1/$2.sh"; "build_$2" "$3" "$4" "$5"' \
    _ "$WEB_DEPS_DIR" "$lib" "$src" "$WORK/build/$lib" "$OUT" >"$WORK/build/$lib.log" 2>&1 && made=1
  for f in $PRODUCES; do [ -s "$OUT/$f" ] || { made=0; echo "web-deps: $lib made no $f" >&2; }; done
  if [ "$made" != 1 ]; then
    tail -40 "$WORK/build/$lib.log" >&2
    echo "web-deps: $lib failed to build; the whole log is $WORK/build/$lib.log" >&2
    exit 1
  fi
  [ -z "$src" ] || rm -rf "$src"
  echo "$stamp" >"$OUT/stamps/$lib"
  { grep -v "^$DEB_SOURCE " "$OUT/versions.txt" 2>/dev/null || true; echo "$DEB_SOURCE $version"; } | sort >"$OUT/versions.txt.new"
  mv "$OUT/versions.txt.new" "$OUT/versions.txt"
  status "$(date -u +%FT%TZ) $lib built from $DEB_SOURCE $version in $((SECONDS - t0)) s"
}

# The upstream part of the version of an unpacked source (its folder is PKG_VERSION/tree).
web_upstream_version() { basename "$(dirname "$1")" | sed 's/^[^_]*_//; s/^[0-9]*://; s/[+~-].*//'; }

# web_pc OUT NAME DESCRIPTION VERSION LIBS [REQUIRES]: a pkg-config file for a static library
# whose own build writes none (SDL2_ttf, SDL2_image and SDL2_mixer write one only when shared).
web_pc() {
  mkdir -p "$1/lib/pkgconfig"
  cat >"$1/lib/pkgconfig/$2.pc" <<PC
prefix=$1
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $2
Description: $3
Version: $4
Requires: ${6:-}
Libs: -L\${libdir} $5
Cflags: -I\${includedir} -I\${includedir}/SDL2
PC
}
