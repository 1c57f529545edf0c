# SDL2 for emscripten: its own video (canvas + WebGL), audio (Web Audio) and events; static only.
# The subsystems the game never opens (joysticks, haptics, sensors, power) are left out. Its
# configure checks only compile (a static library each, no link): emcc's link of each of its
# three hundred checks was most of the build's time, and they find the same (the generated
# SDL_config.h is the same either way with this emscripten). The one check that needs a link, for
# a separate iconv library, is answered: emscripten's libc has iconv.
DEB_SOURCE=libsdl2
PRODUCES="lib/libSDL2.a include/SDL2/SDL.h lib/pkgconfig/sdl2.pc"
build_sdl2() {
  local src="$1" build="$2" out="$3"
  web_cmake "$src" "$build" "$out" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_DISKAUDIO=OFF \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DHAVE_LIBICONV=0
}
