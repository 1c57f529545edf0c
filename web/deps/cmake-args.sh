# web_cmake SRC BUILD OUT [cmake options...]: configures, builds and installs one CMake-built
# library the way they all share: static, Release at -O2, into OUT, finding the libraries built
# before it in OUT (emscripten's toolchain otherwise looks in its own sysroot only).
web_cmake() {
  local src="$1" build="$2" out="$3"
  shift 3
  emcmake cmake -S "$src" -B "$build" "-DCMAKE_AR=$WEB_AR" "-DCMAKE_RANLIB=$WEB_RANLIB" \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" \
    "-DCMAKE_INSTALL_PREFIX=$out" "-DCMAKE_PREFIX_PATH=$out" "-DCMAKE_FIND_ROOT_PATH=$out" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "-DSDL2_DIR=$out/lib/cmake/SDL2" "$@"
  cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}
