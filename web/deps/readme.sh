# OUT/README.txt: what the folder holds and how the game's browser build uses it.
web_deps_readme() {
  cat >"$OUT/README.txt" <<TXT
The browser build's libraries (scripts/web-deps), built for WebAssembly with Debian's emscripten
$(emcc --version | sed -n 1p | sed 's/.* \([0-9.]*\) .*/\1/') from Debian's source packages (versions.txt). Static libraries only.

  include/            SDL2/ (SDL.h, SDL_ttf.h, SDL_image.h, SDL_mixer.h), freetype2/, openssl/,
                      sqlite3.h, nlohmann/json.hpp, fmt/, utf8cpp/
  lib/*.a             libSDL2 libSDL2_ttf libfreetype libSDL2_image libSDL2_mixer libsqlite3 libcrypto
  lib/pkgconfig/*.pc  sdl2 SDL2_ttf SDL2_image SDL2_mixer freetype2 sqlite3 libcrypto nlohmann_json
  lib/cmake/, share/cmake/   the CMake packages the libraries' own installs write (SDL2, SDL2_ttf,
                      SDL2_image, SDL2_mixer, freetype, nlohmann_json, fmt) and utf8cpp's
                      (find_package(fmt) and find_package(utf8cpp) with CMAKE_PREFIX_PATH=this folder)
  env.sh              source it before emcc/em++/emcmake: EM_CACHE (a writable cache linked to
                      the shipped one), EM_PKG_CONFIG_PATH and PKG_CONFIG_LIBDIR (this lib/pkgconfig)
  versions.txt        "source-package debian-version", one a line
  STATUS.txt          what was built when, and how long it took
  READY               written last, once every library is built and the smoke test passed
  ../fonts/           sans.ttf, kai.ttf: the game's two faces subset (scripts/web-fonts)

Use pkg-config, as the desktop build does: under emcmake the toolchain searches PKG_CONFIG_PATH,
which emcmake sets from EM_PKG_CONFIG_PATH (env.sh), so the desktop CMakeLists'
pkg_check_modules(... sdl2 SDL2_ttf SDL2_mixer SDL2_image) finds these. By hand:
  source $OUT/env.sh
  em++ ... \$(pkg-config --cflags --libs SDL2_ttf SDL2_image SDL2_mixer sdl2 freetype2 sqlite3 libcrypto nlohmann_json)
Never pass -sUSE_SDL=2, -sUSE_FREETYPE etc.: those are emscripten's ports, which download (and
emcc takes -lSDL2_mixer for one: SDL2_mixer.pc names the archive by its path instead).
Link with \$WEB_DEPS_LDFLAGS (env.sh): SDL2's Web Audio driver calls the JS helpers
autoResumeAudioContext and dynCall, which are linked only when asked for; without them the first
Mix_OpenAudio throws "autoResumeAudioContext is not defined".
Include SDL through pkg-config's -I (…/include/SDL2): emcc puts its own old SDL 1 headers on the
system include path, so a bare #include <SDL.h> without it finds those.
tests/web/deps-smoke.sh shows a complete compile and link line (it runs under node with
-sWASM_ASYNC_COMPILATION=0: this emscripten loads the .wasm with fetch() when node has one).
env.sh sets PKG_CONFIG_LIBDIR: source it only in the shell of the browser build.

Nothing here is built with threads (SDL_CreateThread fails; the libraries are not built for
-pthread). The content check for the faces:
  build/palace-lint --content content/data --templates content/templates \\
    --font $(dirname "$OUT")/fonts/sans.ttf --font $(dirname "$OUT")/fonts/kai.ttf

How they are configured (web/deps/NAME.sh):
  SDL2        emscripten video, audio and events; no threads (SDL_THREADS off), no joystick,
              haptic, sensor or power subsystems
  SDL2_ttf    on FreeType (no zlib, bzip2, png, brotli, harfbuzz)
  SDL2_image  stb_image backend: PNG and JPEG in, PNG out (IMG_SavePNG_RW); nothing else
  SDL2_mixer  built-in decoders only: MP3 (dr_mp3), OGG (stb_vorbis), WAV
  sqlite3     the single-file form, SQLITE_THREADSAFE=0, no loadable extensions
  fmt         headers (fmt::fmt-header-only), plus the small libfmt.a its install makes
  utf8cpp     headers only, from Debian's installed libutfcpp-dev: this mirror has no source
              tarball for utfcpp (404)
  libcrypto   OpenSSL without assembly, threads, engines or modules, and without the algorithms
              the cipher does not use (AES, SHA-2, HMAC and the random generator remain)
The .pc files name this folder by its absolute path: the folder is used where it was built.
TXT
}
