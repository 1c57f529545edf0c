/*
 * Computes a sound's duration from raw file bytes, trying WAV first and then MP3. For WAV it
 * divides the size of the data chunk by the byte rate from the format chunk. For MP3 it finds the
 * first credible frame, then steps from header to header adding up samples. An empty result means
 * the length is unknown, and the backends then fall back to decoding with the mixer.
 */
#include "engine/audio/SoundLength.h"

#include <cstdint>
#include <cstring>

namespace eng {
namespace {

// The top byte is cast before the shift because a value of 128 or more would not fit a signed int.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::optional<double> wavLength(const unsigned char* d, std::size_t n) {
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return std::nullopt;
    std::uint32_t byteRate = 0;
    for (std::size_t p = 12; p + 8 <= n;) {
        const std::uint32_t size = le32(d + p + 4);
        if (std::memcmp(d + p, "fmt ", 4) == 0 && size >= 16 && p + 8 + 16 <= n) {
            if (le16(d + p + 8) != 1) return std::nullopt;  // PCM only
            // The byte rate sits 8 bytes into the chunk body, after the format tag, channel count
            // and sample rate.
            byteRate = le32(d + p + 16);
        } else if (std::memcmp(d + p, "data", 4) == 0) {
            // The format chunk must come before the data, or there is no rate to divide by.
            if (byteRate == 0) return std::nullopt;
            const std::size_t present = n - (p + 8);
            // A declared size beyond the end of the file is cut to the bytes present. At 176400
            // bytes per second, 88200 bytes last 0.5 seconds.
            const std::size_t bytes = size < present ? size : present;
            return static_cast<double>(bytes) / byteRate;
        }
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        p += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return std::nullopt;
}

struct Mp3Frame {
    std::size_t length = 0;
    int samples = 0;
    int sampleRate = 0;
    std::size_t sideInfo = 0;  // bytes between the header and the frame's data
};

// Reads four bytes at h, so the caller must make sure they exist. False means no usable frame
// header.
bool mp3Frame(const unsigned char* h, Mp3Frame& f) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
    const int version = (h[1] >> 3) & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    const int layer = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    const bool mono = (h[3] >> 6) == 3;
    // Rejects reserved versions, layers and rates, the invalid bitrate index 15, and index 0,
    // which states no bitrate to compute a length from.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    static const int kBitrates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int layerIndex = 3 - layer;  // 0: I, 1: II, 2: III
    const int bitrate = kBitrates[mpeg1 ? 0 : 1][layerIndex][bitrateIndex] * 1000;
    // MPEG 2 halves the base rate and MPEG 2.5 quarters it: 44100 becomes 22050 or 11025.
    f.sampleRate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    if (layerIndex == 0) {
        f.length = static_cast<std::size_t>((12 * bitrate / f.sampleRate + padding) * 4);
        f.samples = 384;
    } else {
        const int perFrame = layerIndex == 2 && !mpeg1 ? 72 : 144;
        // For MPEG 1 layer III at 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes,
        // or 418 with padding. The header is included.
        f.length = static_cast<std::size_t>(perFrame * bitrate / f.sampleRate + padding);
        f.samples = layerIndex == 2 && !mpeg1 ? 576 : 1152;
    }
    f.sideInfo = layerIndex != 2 ? 0 : mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    // A length above 4 also guarantees that the walk in mp3Length() moves forward.
    return f.length > 4;
}

std::optional<double> mp3Length(const unsigned char* d, std::size_t n) {
    std::size_t p = 0;
    // An ID3v2 tag first: "ID3", version, flags, then its size in four 7-bit bytes.
    if (n >= 10 && std::memcmp(d, "ID3", 3) == 0) {
        // Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio search starts at 267 after
        // the 10-byte tag header. A footer, if flagged, adds 10 more.
        const std::size_t size = (d[6] & 0x7F) << 21 | (d[7] & 0x7F) << 14 | (d[8] & 0x7F) << 7 | (d[9] & 0x7F);
        p = 10 + size + ((d[5] & 0x10) ? 10 : 0);
    }
    // The first frame must be followed by another (or the end): a stray sync pattern is not one.
    Mp3Frame f;
    while (p + 4 <= n) {
        if (mp3Frame(d + p, f)) {
            Mp3Frame next;
            if (p + f.length + 4 > n || mp3Frame(d + p + f.length, next)) break;
        }
        ++p;
    }
    if (p + 4 > n) return std::nullopt;
    long long samples = 0;
    int rate = f.sampleRate;
    bool first = true;
    // The walk ends at the first bytes that are not a frame header, such as a trailing tag, and
    // keeps the total so far.
    while (p + 4 <= n && mp3Frame(d + p, f)) {
        // An encoder's "Xing" / "Info" frame carries no sound.
        const std::size_t tag = p + 4 + f.sideInfo;
        // Only the first frame can be such a frame. In MPEG 1 stereo layer III the tag lies 4 + 32
        // = 36 bytes into it.
        const bool info = first && tag + 4 <= n && (std::memcmp(d + tag, "Xing", 4) == 0 || std::memcmp(d + tag, "Info", 4) == 0);
        if (!info) samples += f.samples;
        first = false;
        p += f.length;
    }
    if (samples == 0 || rate <= 0) return std::nullopt;
    // The first frame's rate stands for the whole file: 1000 frames of 1152 samples at 44100 Hz
    // last about 26.1 seconds.
    return static_cast<double>(samples) / rate;
}

}  // namespace

std::optional<double> soundLengthFromHeaders(const std::string& bytes) {
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
    if (auto wav = wavLength(d, bytes.size())) return wav;
    return mp3Length(d, bytes.size());
}

}  // namespace eng
