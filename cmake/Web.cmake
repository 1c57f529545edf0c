# The browser build (em++ from Debian's emscripten): the same layers as the desktop build, the web
# folder of each seam, the libraries scripts/web-deps built for WebAssembly, and the page in
# build-web/: index.html, the loader, the game (palace.js + palace.wasm) and its files
# (palace.data: the desktop build's assets and the shipped faces, preloaded into the page's file
# system at /assets and /fonts).
set(PALACE_WEB_DEPS "$ENV{PALACE_WEB_DEPS}" CACHE PATH "The WebAssembly libraries (include/, lib/, lib/pkgconfig/) scripts/web-deps built")
set(PALACE_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/assets" CACHE PATH "The desktop build's built assets (Assets/Bundles/...)")
set(PALACE_WEB_FONTS "" CACHE PATH "Folder of the shipped faces, sans.ttf and kai.ttf (scripts/web-fonts)")
set(PALACE_WEB_PAGE "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is assembled (the folder a server serves)")
if(NOT PALACE_WEB_DEPS OR NOT EXISTS "${PALACE_WEB_DEPS}/lib/pkgconfig")
  message(FATAL_ERROR "PALACE_WEB_DEPS (${PALACE_WEB_DEPS}) holds no built libraries: run scripts/web-deps first")
endif()

# Exceptions: the game catches parse errors of its records and data files. WebAssembly's own
# exceptions cost far less per call than emscripten's JavaScript ones.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Static libraries, named in link order (SDL2_ttf before FreeType, everything before SDL2).
set(PALACE_WEB_LIBS SDL2_ttf SDL2_mixer SDL2_image freetype SDL2 sqlite3)
foreach(lib ${PALACE_WEB_LIBS} crypto)
  if(NOT EXISTS ${PALACE_WEB_DEPS}/lib/lib${lib}.a)
    message(FATAL_ERROR "${PALACE_WEB_DEPS}/lib/lib${lib}.a is missing: run scripts/web-deps")
  endif()
endforeach()

add_library(palace_web_deps INTERFACE)
target_include_directories(palace_web_deps SYSTEM INTERFACE ${PALACE_WEB_DEPS}/include ${PALACE_WEB_DEPS}/include/SDL2)
# By file, never as -lSDL2...: emcc takes those names for its own ports, which download.
list(TRANSFORM PALACE_WEB_LIBS PREPEND ${PALACE_WEB_DEPS}/lib/lib)
list(TRANSFORM PALACE_WEB_LIBS APPEND .a)
target_link_libraries(palace_web_deps INTERFACE ${PALACE_WEB_LIBS})

add_library(palace_web_crypto INTERFACE)
target_include_directories(palace_web_crypto SYSTEM INTERFACE ${PALACE_WEB_DEPS}/include)
target_link_libraries(palace_web_crypto INTERFACE ${PALACE_WEB_DEPS}/lib/libcrypto.a)

# Two header-only libraries of Debian's (libutfcpp-dev, libfmt-dev): their headers, copied from
# the machine's include folder so that no other system header comes along.
file(COPY /usr/include/utf8cpp /usr/include/fmt DESTINATION ${CMAKE_BINARY_DIR}/header-only)
add_library(palace_web_utf8cpp INTERFACE)
target_include_directories(palace_web_utf8cpp SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/header-only)
add_library(palace_web_fmt INTERFACE)
target_include_directories(palace_web_fmt SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/header-only)
target_compile_definitions(palace_web_fmt INTERFACE FMT_HEADER_ONLY=1)
set(PALACE_UTF8CPP palace_web_utf8cpp)
set(PALACE_FMT palace_web_fmt)

# The page: build-web/ as a static folder any web server can serve.
function(palace_web_page)
  set(page ${PALACE_WEB_PAGE})
  add_executable(palace ${CMAKE_SOURCE_DIR}/app/platform/web/WebMain.cpp)
  target_link_libraries(palace PRIVATE palace_app)
  set_target_properties(palace PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX ".js")
  target_link_options(palace PRIVATE
    -O3
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','ccall','cwrap','addRunDependency','removeRunDependency']"
    -sENVIRONMENT=web -sEXIT_RUNTIME=0
    # SDL's audio calls these from its JavaScript (emscripten's own SDL port would list them); in
    # a file, as their "$" would not survive the makefiles.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-funcs.json)

  # The files: the desktop build's assets and the two faces, in one preloaded package.
  set(PALACE_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
  # The assets as the page ships them (PNGs recompressed without loss), in a folder of their own:
  # the package must not see the copies' bookkeeping (.sources).
  set(web_assets ${CMAKE_BINARY_DIR}/assets-web)
  set(pack_args ${page}/palace.data --preload ${web_assets}/Assets@/assets/Assets)
  if(PALACE_WEB_FONTS)
    list(APPEND pack_args ${PALACE_WEB_FONTS}@/fonts)
  endif()
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PALACE_WEB_ASSETS}/*)
  file(GLOB font_files CONFIGURE_DEPENDS ${PALACE_WEB_FONTS}/*.ttf)
  add_custom_command(OUTPUT ${page}/palace.data ${page}/palace.data.js
    COMMAND ${CMAKE_SOURCE_DIR}/web/tools/web-assets.sh ${PALACE_WEB_ASSETS} ${web_assets}
    COMMAND python3 ${PALACE_FILE_PACKAGER} ${pack_args} --js-output=${page}/palace.data.js --no-node
    DEPENDS ${asset_files} ${font_files} ${CMAKE_SOURCE_DIR}/web/tools/web-assets.sh
    COMMENT "Packaging the assets and faces for the page" VERBATIM)

  # The page's own files, and the scenarios (fetched by the page for ?script=NAME).
  file(GLOB page_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.js
       ${CMAKE_SOURCE_DIR}/web/*.css ${CMAKE_SOURCE_DIR}/web/*.webmanifest)
  set(page_outs)
  foreach(src ${page_srcs})
    get_filename_component(name ${src} NAME)
    add_custom_command(OUTPUT ${page}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${src} ${page}/${name} DEPENDS ${src} VERBATIM)
    list(APPEND page_outs ${page}/${name})
  endforeach()
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  foreach(size 192 512)
    add_custom_command(OUTPUT ${page}/icon-${size}.png
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${page}/icon-${size}.png ${CMAKE_SOURCE_DIR}/packaging/palace.svg
      DEPENDS ${CMAKE_SOURCE_DIR}/packaging/palace.svg VERBATIM)
    list(APPEND page_outs ${page}/icon-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${page}/scenarios.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/scenarios ${page}/scenarios
    COMMAND ${CMAKE_COMMAND} -E touch ${page}/scenarios.stamp
    DEPENDS ${CMAKE_SOURCE_DIR}/scenarios VERBATIM)
  # What the service worker keeps, named by a digest of the files so that a new build replaces
  # the old copies; and each file's size for the loading bar; then gzip copies for the server.
  add_custom_command(OUTPUT ${page}/files.json
    COMMAND python3 ${CMAKE_SOURCE_DIR}/web/tools/page-files.py ${page}
    DEPENDS palace ${page}/palace.data ${page}/palace.data.js ${page_outs} ${CMAKE_SOURCE_DIR}/web/tools/page-files.py
    COMMENT "Listing and compressing the page's files" VERBATIM)
  add_custom_target(palace_page ALL DEPENDS ${page}/files.json ${page}/scenarios.stamp)
endfunction()
