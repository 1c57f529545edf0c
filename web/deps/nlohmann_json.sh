# nlohmann-json is header-only: its single include folder, with the CMake and pkg-config files
# its own install writes (configured, nothing compiled).
DEB_SOURCE=nlohmann-json3
build_nlohmann_json() {
  local src="$1" build="$2" out="$3"
  emcmake cmake -S "$src" -B "$build" -DCMAKE_INSTALL_PREFIX="$out" -DJSON_BuildTests=OFF \
    -DJSON_Install=ON -DJSON_MultipleHeaders=OFF
  cmake --install "$build"
}
