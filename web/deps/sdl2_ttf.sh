# SDL2_ttf on the FreeType of OUT, without HarfBuzz (Chinese needs no shaping).
DEB_SOURCE=libsdl2-ttf
PRODUCES="lib/libSDL2_ttf.a include/SDL2/SDL_ttf.h lib/pkgconfig/SDL2_ttf.pc"
DEPENDS="sdl2 freetype"
build_sdl2_ttf() {
  local src="$1" build="$2" out="$3"
  web_cmake "$src" "$build" "$out" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  web_pc "$out" SDL2_ttf "TrueType fonts for SDL2 (browser build)" "$(web_upstream_version "$src")" -lSDL2_ttf "sdl2 freetype2"
}
