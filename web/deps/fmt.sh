# {fmt}, which the game uses header-only (fmt::fmt-header-only): its headers and CMake package,
# with the small compiled library its install also makes.
DEB_SOURCE=fmtlib
PRODUCES="include/fmt/format.h include/fmt/args.h lib/cmake/fmt/fmt-config.cmake"
build_fmt() {
  local src="$1" build="$2" out="$3"
  web_cmake "$src" "$build" "$out" -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON -DFMT_OS=OFF
}
