# FreeType for SDL2_ttf, with none of its optional dependencies (the game's faces are plain
# TrueType outlines: no compressed fonts, no colour bitmaps, no shaping).
DEB_SOURCE=freetype
PRODUCES="lib/libfreetype.a lib/pkgconfig/freetype2.pc"
build_freetype() {
  local src="$1" build="$2" out="$3"
  web_cmake "$src" "$build" "$out" \
    -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}
