#pragma once
// The length of a sound read from its file's headers, without decoding it: WAV from its format
// and data chunks, MP3 by walking its frame headers. Lets the silent backend keep time without
// opening an audio device. Nothing for other formats or bytes that are not one of these.
#include <optional>
#include <string>

namespace eng {

std::optional<double> soundLengthFromHeaders(const std::string& bytes);

}  // namespace eng
