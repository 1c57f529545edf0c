# SDL2_image with its built-in stb_image backend: PNG (and JPEG, which stb reads for free) in,
# PNG out through its built-in miniz writer. No other format, no external image library.
DEB_SOURCE=libsdl2-image
PRODUCES="lib/libSDL2_image.a include/SDL2/SDL_image.h lib/pkgconfig/SDL2_image.pc"
DEPENDS="sdl2"
build_sdl2_image() {
  local src="$1" build="$2" out="$3" f off=()
  for f in AVIF BMP GIF JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  web_cmake "$src" "$build" "$out" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG_SAVE=ON \
    -DSDL2IMAGE_JPG_SAVE=OFF "${off[@]}"
  web_pc "$out" SDL2_image "Image loading for SDL2: PNG and JPEG (browser build)" "$(web_upstream_version "$src")" -lSDL2_image sdl2
}
