# SDL2_mixer with its built-in decoders only: MP3 through dr_mp3 (the game's sounds and music),
# OGG Vorbis through stb_vorbis and WAV. No external codec library, no MIDI, no MOD.
DEB_SOURCE=libsdl2-mixer
DEPENDS="sdl2"
build_sdl2_mixer() {
  local src="$1" build="$2" out="$3"
  # shellcheck disable=SC2046
  emcmake cmake -S "$src" -B "$build" $(web_cmake_args "$out") \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
  cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}
