# UTF8-CPP is header-only. Its Debian source package could not be fetched from this machine's
# mirror (404 for utfcpp 3.2.3-1), so its headers come from Debian's installed libutfcpp-dev, whose
# files are the same on every architecture; the CMake package names this folder.
DEB_INSTALLED=libutfcpp-dev
PRODUCES="include/utf8cpp/utf8.h lib/cmake/utf8cpp/utf8cppConfig.cmake"
build_utfcpp() {
  local out="$3"
  rm -rf "$out/include/utf8cpp" && mkdir -p "$out/include" "$out/lib/cmake/utf8cpp"
  cp -r /usr/include/utf8cpp "$out/include/"
  cat >"$out/lib/cmake/utf8cpp/utf8cppConfig.cmake" <<CMAKE
# UTF8-CPP (header-only) for the browser build, from Debian's libutfcpp-dev.
if(NOT TARGET utf8cpp)
  add_library(utf8cpp INTERFACE IMPORTED)
  set_target_properties(utf8cpp PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$out/include/utf8cpp")
endif()
set(utf8cpp_FOUND TRUE)
CMAKE
  cat >"$out/lib/cmake/utf8cpp/utf8cppConfigVersion.cmake" <<CMAKE
set(PACKAGE_VERSION "$(dpkg-query -W -f='${Version}' libutfcpp-dev | sed 's/-[^-]*$//')")
set(PACKAGE_VERSION_COMPATIBLE TRUE)
if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)
  set(PACKAGE_VERSION_EXACT TRUE)
endif()
CMAKE
}
