# nlohmann-json is header-only: its single include folder, with the CMake and pkg-config files
# its own install writes (configured, nothing compiled); the .pc goes beside the others.
DEB_SOURCE=nlohmann-json3
PRODUCES="include/nlohmann/json.hpp lib/pkgconfig/nlohmann_json.pc"
build_nlohmann_json() {
  local src="$1" build="$2" out="$3"
  web_cmake "$src" "$build" "$out" -DJSON_BuildTests=OFF -DJSON_Install=ON -DJSON_MultipleHeaders=OFF
  mkdir -p "$out/lib/pkgconfig"
  cp "$out/share/pkgconfig/nlohmann_json.pc" "$out/lib/pkgconfig/"
}
