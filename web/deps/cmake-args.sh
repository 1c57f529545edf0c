# Arguments every CMake-built library shares: a static Release build into OUT that finds the
# libraries built before it in OUT (emscripten's toolchain otherwise looks in its sysroot only).
web_cmake_args() {
  local out="$1"
  echo -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$out" "-DCMAKE_PREFIX_PATH=$out" \
    "-DCMAKE_FIND_ROOT_PATH=$out" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "-DSDL2_DIR=$out/lib/cmake/SDL2"
}
