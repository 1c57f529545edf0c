# SDL2 for emscripten: its own video (canvas + WebGL), audio (Web Audio) and events; static only.
DEB_SOURCE=libsdl2
build_sdl2() {
  local src="$1" build="$2" out="$3"
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}
