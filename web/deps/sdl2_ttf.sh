# SDL2_ttf on the FreeType of OUT, without HarfBuzz (the desktop build shapes nothing either).
DEB_SOURCE=libsdl2-ttf
DEPENDS="sdl2 freetype"
build_sdl2_ttf() {
  local src="$1" build="$2" out="$3"
  # shellcheck disable=SC2046
  emcmake cmake -S "$src" -B "$build" $(web_cmake_args "$out") \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}
