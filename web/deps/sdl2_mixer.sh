# SDL2_mixer with its built-in decoders only: MP3 through dr_mp3 (the game's sounds and music),
# OGG Vorbis through stb_vorbis and WAV. No external codec library, no MIDI, no MOD.
DEB_SOURCE=libsdl2-mixer
PRODUCES="lib/libSDL2_mixer.a include/SDL2/SDL_mixer.h lib/pkgconfig/SDL2_mixer.pc"
DEPENDS="sdl2"
build_sdl2_mixer() {
  local src="$1" build="$2" out="$3"
  web_cmake "$src" "$build" "$out" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
  # By its path: emcc takes -lSDL2_mixer for a request of its own downloaded port.
  web_pc "$out" SDL2_mixer "Audio mixing for SDL2: MP3, OGG, WAV (browser build)" "$(web_upstream_version "$src")" "\${libdir}/libSDL2_mixer.a" sdl2
}
