// Sound lengths read from file headers agree with the lengths of the decoded sounds.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundLength.h"
#include "tests/engine/audio/TestSound.h"

namespace {

// A file that cannot be opened gives an empty string.
std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The length the mixer gives after decoding the whole sound (on SDL's dummy driver).
double decodedLength(const std::string& bytes) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Zero means that no audio device is open. The caller treats the -1 as a failure, since a real
    // length is above zero.
    if (Mix_QuerySpec(&freq, &format, &channels) == 0) return -1;
    // SDL reads straight from this memory without copying it, so the bytes must stay alive until
    // loading is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the reader, also when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return -1;
    // The chunk holds samples already converted to the device's format, so its byte count is
    // divided by the device's bytes per second. For 44100 Hz, stereo and 16 bits that is 176400,
    // so 88200 bytes last 0.5 s.
    const double length = chunk->alen / (static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    Mix_FreeChunk(chunk);
    return length;
}

TEST(SoundLength, WavLengthsComeFromTheDataChunk) {
    for (double seconds : {0.05, 0.25, 5.0}) {
        auto length = eng::soundLengthFromHeaders(testfx::makeWav(seconds));
        ASSERT_TRUE(length);
        EXPECT_NEAR(*length, seconds, 1e-4);
    }
    // One second at 22050 Hz is 44100 data bytes, which would be half a second at the default
    // rate, so the rate must come from the header.
    EXPECT_NEAR(*eng::soundLengthFromHeaders(testfx::makeWav(1.0, 22050)), 1.0, 1e-4);
}

TEST(SoundLength, BytesThatAreNoWavOrMp3HaveNoLength) {
    const std::string wav = testfx::makeWav(0.5);
    // The 0xFF bytes carry the MP3 sync bits but no valid header after them. The WAV cut at 30
    // bytes ends inside its format chunk, before the data chunk begins.
    for (const std::string& bytes : {std::string(), std::string("not a sound"), std::string(4096, '\xFF'), wav.substr(0, 30),
                                     std::string("OggS") + std::string(200, '\0')})
        EXPECT_FALSE(eng::soundLengthFromHeaders(bytes)) << bytes.size() << " bytes";
}

TEST(SoundLength, TheSilentBackendKeepsTimeWithoutAnAudioDevice) {
    // Another test in the same process may have left audio running; the device checks below mean
    // something only when it was off at the start.
    const bool before = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    {
        eng::SilentAudioBackend silent;
        std::string error;
        auto clip = silent.decode("tone", testfx::makeWav(0.5), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_NEAR(clip->duration(), 0.5, 1e-4);
        // The silent clip carries a length but no decoded samples.
        EXPECT_EQ(clip->chunk(), nullptr);
        if (!before) {
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a WAV needs no device to be measured";
        }
        // Bytes it cannot measure go to the mixer, which says what is wrong with them.
        EXPECT_FALSE(silent.decode("bad", "not a sound", error));
        EXPECT_NE(error.find("not a sound the mixer can decode"), std::string::npos) << error;
    }
    if (!before) {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the backend closes what it opened";
    }
}

TEST(SoundLength, EveryShippedMp3AgreesWithItsDecodedLength) {
    const std::filesystem::path sfx = std::filesystem::path(PALACE_BUILD_DIR) / "assets/Assets/Bundles/SFX";
    if (!std::filesystem::exists(sfx)) GTEST_SKIP() << "no built sounds in " << sfx;
    // Override priority beats a driver named in the environment; the hint is reset at the end so
    // that later tests are not affected.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0);
    // Counts the compared files, so that a folder with hardly any sounds cannot pass unnoticed.
    int checked = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(sfx)) {
        if (e.path().extension() != ".mp3") continue;
        const std::string bytes = readBytes(e.path());
        auto length = eng::soundLengthFromHeaders(bytes);
        ASSERT_TRUE(length) << e.path();
        const double decoded = decodedLength(bytes);
        ASSERT_GT(decoded, 0) << e.path();
        // Within two frames: decoders differ in the encoder's delay and padding they trim.
        EXPECT_NEAR(*length, decoded, 2 * 1152.0 / 44100) << e.path();
        ++checked;
    }
    // The mixer closes its device before the SDL audio subsystem under it is shut down.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_GT(checked, 10);
}

// Cut and damaged files: never read past the bytes, never longer than the whole sound.
TEST(SoundLength, CutAndDamagedFilesStayWithinTheirBytes) {
    const std::filesystem::path file = std::filesystem::path(PALACE_BUILD_DIR) / "assets/Assets/Bundles/SFX/btnClick.mp3";
    // The generated WAV is a sample in itself, so the test has work even without built assets.
    std::vector<std::string> samples = {testfx::makeWav(0.3)};
    if (std::filesystem::exists(file)) samples.push_back(readBytes(file));
    for (const std::string& whole : samples) {
        auto full = eng::soundLengthFromHeaders(whole);
        ASSERT_TRUE(full);
        // The step grows with the cut: 0, 1, 2 up to 8, then 10, 12, 14, 16, 19. Short cuts, which
        // fall inside the headers, are tried densely without testing every length of a large file.
        for (std::size_t cut = 0; cut < whole.size(); cut += 1 + cut / 8) {
            // A copy of exactly `cut` bytes, so that a read past the end is caught by the sanitizers.
            auto length = eng::soundLengthFromHeaders(std::string(whole.data(), cut));
            // Having no length is a valid answer for a cut file; only a length beyond the whole
            // sound is wrong.
            if (length) {
                EXPECT_LE(*length, *full + 1e-9) << cut << " bytes";
            }
        }
        std::string damaged = whole;
        // Changes every 37th byte from the first on, so the opening marker is damaged as well as
        // the data.
        for (std::size_t i = 0; i < damaged.size(); i += 37) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
        auto length = eng::soundLengthFromHeaders(damaged);
        if (length) {
            EXPECT_LE(*length, *full * 2);
        }
    }
}

}  // namespace
