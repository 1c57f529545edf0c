#pragma once
// Picture files to and from Pixels: through libpng on the desktop (the game ships PNGs only),
// through SDL_image in the browser build. Safe to call from a worker thread (the asset store
// decodes there); needs no video subsystem.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Pixels.h"

namespace eng {

class PngIo {
public:
    // Decodes a PNG into RGBA; empty with `error` set when the
    // bytes are not a picture.
    static std::optional<Pixels> decode(const void* data, size_t size, std::string* error = nullptr);
    static std::optional<Pixels> readFile(const std::string& path, std::string* error = nullptr);
    // Encodes as PNG; empty when the pixels are inconsistent.
    static std::vector<std::uint8_t> encode(const Pixels& pixels, std::string* error = nullptr);
    // Writes a PNG file through a temporary beside it, so a failed write leaves no half file.
    static bool writeFile(const Pixels& pixels, const std::string& path, std::string* error = nullptr);
    // True when width, height and the byte count agree.
    static bool valid(const Pixels& pixels);
};

}  // namespace eng
