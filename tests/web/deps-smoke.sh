#!/usr/bin/env bash
# tests/web/deps-smoke.sh DEPS FONTS: builds tests/web/deps-smoke.cc with em++ against the
# browser build's libraries in DEPS (scripts/web-deps) and runs it under node on the subset face
# of FONTS and a generated MP3 tone. Exit 0 only when every check passes. (Compiled synchronously:
# this emscripten fetches the .wasm with fetch() when node has one, which takes no file path.)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deps="$(cd "$1" && pwd)" fonts="$(cd "$2" && pwd)"
# shellcheck disable=SC1091
source "$deps/env.sh"
work="$deps.work/smoke"
mkdir -p "$work"
sox -q -n -r 44100 -c 2 "$work/tone.mp3" synth 0.5 sine 440
# shellcheck disable=SC2046
em++ -std=c++20 -O1 -DFMT_HEADER_ONLY "$here/deps-smoke.cc" -o "$work/deps-smoke.js" \
  $(pkg-config --cflags --libs SDL2_ttf SDL2_image SDL2_mixer sdl2 freetype2 sqlite3 libcrypto nlohmann_json) \
  "$WEB_DEPS_LDFLAGS" -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0 \
  --pre-js "$here/deps-smoke-pre.js"
node "$work/deps-smoke.js" "$fonts/sans.ttf" "$work/tone.mp3"
node "$work/deps-smoke.js" "$fonts/kai.ttf" "$work/tone.mp3" | grep -E 'face|text|FAIL|deps-smoke'
