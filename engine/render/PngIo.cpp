/*
 * Converts between encoded pictures and tightly packed RGBA Pixels. PALACE_PNG_LIBPNG chooses
 * between two versions of decode and encode, one on libpng's simplified interface and one on
 * SDL_image with a memory stream. readFile and writeFile are common to both: they move whole files
 * through memory and put the path in front of the codec's reason. Failure shows as an empty
 * result, with the reason in the optional error string.
 */
#include "engine/render/PngIo.h"

#include <SDL.h>
#ifdef PALACE_PNG_LIBPNG
#include <png.h>
#else
#include <SDL_image.h>
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace eng {
namespace {

// A null `error` means the caller does not want the reason.
void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

#ifndef PALACE_PNG_LIBPNG
void initCodecs() {
    // IMG_Init keeps global state; start it once whichever thread comes first.
    static std::once_flag once;
    // A second thread arriving during the first call waits here until the codecs are ready.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Takes over `s` and frees it whether or not the conversion succeeds, so the caller must not touch
// it afterwards.
std::optional<Pixels> fromSurface(SDL_Surface* s, std::string* error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        setError(error, std::string("cannot convert picture: ") + SDL_GetError());
        return std::nullopt;
    }
    Pixels p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
    SDL_LockSurface(rgba);
    // The surface's pitch may exceed width * 4, so rows are copied one at a time to drop the
    // padding.
    for (int y = 0; y < p.height; ++y)
        std::memcpy(p.rgba.data() + static_cast<size_t>(y) * p.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(p.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return p;
}

// An SDL stream that appends what is written to a byte vector.
size_t vectorWrite(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    // data1 holds the address of the vector that encode() returns.
    auto* out = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(ptr);
    out->insert(out->end(), bytes, bytes + size * num);
    // SDL counts in items, not bytes; fewer than `num` would be taken as a failed write.
    return num;
}
Sint64 vectorSize(SDL_RWops* ctx) { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1)->size()); }
// The stream only grows at its end: a seek moves nothing and answers with the current length,
// whatever offset was asked.
Sint64 vectorSeek(SDL_RWops* ctx, Sint64, int) { return vectorSize(ctx); }
size_t vectorRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees the stream alone; the vector belongs to encode().
int vectorClose(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}

#endif

}  // namespace

// The sides are checked before the product, so a negative one never reaches the cast to size_t. A
// 2 x 3 picture must hold exactly 24 bytes.
bool PngIo::valid(const Pixels& p) {
    return p.width > 0 && p.height > 0 && p.width <= 32768 && p.height <= 32768 &&
           p.rgba.size() == static_cast<size_t>(p.width) * p.height * 4;
}

#ifdef PALACE_PNG_LIBPNG
// libpng writes the rows straight into the picture's own buffer, already RGBA: no second copy.
std::optional<Pixels> PngIo::decode(const void* data, size_t size, std::string* error) {
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        setError(error, "empty picture data");
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This reads the header only. When it fails, libpng has already released its own state and
    // left the message in the struct.
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        setError(error, std::string("not a readable picture: ") + image.message);
        return std::nullopt;
    }
    // Checked before the buffer is sized from these numbers. The read is still open at this point,
    // so leaving early has to free libpng's state.
    if (image.width == 0 || image.height == 0 || image.width > 32768 || image.height > 32768) {
        png_image_free(&image);
        setError(error, "not a readable picture: " + std::to_string(image.width) + "x" + std::to_string(image.height) + " pixels");
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which counts channels from it: 10 x 5 pixels in RGBA give
    // 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    Pixels p;
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without gaps, which is the layout Pixels needs.
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
        setError(error, std::string("not a readable picture: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return p;
}
#else
std::optional<Pixels> PngIo::decode(const void* data, size_t size, std::string* error) {
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        setError(error, "empty picture data");
        return std::nullopt;
    }
    initCodecs();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        setError(error, SDL_GetError());
        return std::nullopt;
    }
    // The 1 makes SDL_image close `rw`. The surface has its own pixels, so `data` need not outlive
    // this call.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) {
        setError(error, std::string("not a readable picture: ") + IMG_GetError());
        return std::nullopt;
    }
    return fromSurface(s, error);
}
#endif

std::optional<Pixels> PngIo::readFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + path);
        return std::nullopt;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    // An empty file reaches decode with size 0 and comes back as "empty picture data", with the
    // path added below.
    auto p = decode(bytes.data(), bytes.size(), &why);
    if (!p) setError(error, path + ": " + why);
    return p;
}

#ifdef PALACE_PNG_LIBPNG
std::vector<std::uint8_t> PngIo::encode(const Pixels& pixels, std::string* error) {
    std::vector<std::uint8_t> out;
    if (!valid(pixels)) {
        setError(error, "pixels do not match their size");
        return out;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.rgba.data(), 0, nullptr)) {
        out.resize(size);
        // A failed write sets the size to 0, so the vector ends up empty and the check below
        // reports it together with a failed measurement.
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.rgba.data(), 0, nullptr)) size = 0;
        out.resize(size);
    }
    if (out.empty()) setError(error, std::string("PNG encoding failed: ") + image.message);
    png_image_free(&image);
    return out;
}
#else
std::vector<std::uint8_t> PngIo::encode(const Pixels& pixels, std::string* error) {
    std::vector<std::uint8_t> out;
    if (!valid(pixels)) {
        setError(error, "pixels do not match their size");
        return out;
    }
    initCodecs();
    // The surface borrows the caller's buffer without copying it. SDL asks for a mutable pointer,
    // but saving only reads from it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                        pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        setError(error, SDL_GetError());
        return out;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        setError(error, SDL_GetError());
        return out;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    // SDL writes through this pointer, so `out` must stay where it is until the save has closed
    // the stream.
    rw->hidden.unknown.data1 = &out;
    rw->size = vectorSize;
    rw->seek = vectorSeek;
    rw->read = vectorRead;
    rw->write = vectorWrite;
    rw->close = vectorClose;
    // The 1 hands the stream over: SDL_image closes it through vectorClose, so it is not freed
    // here.
    const int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0) {
        setError(error, std::string("PNG encoding failed: ") + IMG_GetError());
        // Bytes written before the failure are dropped, because callers take an empty vector as
        // the sign of failure.
        out.clear();
    }
    return out;
}
#endif

bool PngIo::writeFile(const Pixels& pixels, const std::string& path, std::string* error) {
    std::string why;
    const auto bytes = encode(pixels, &why);
    if (bytes.empty()) {
        setError(error, path + ": " + why);
        return false;
    }
    // "shot.png" is first written as "shot.png.part" in the same folder, so the rename stays
    // within one file system and replaces the old file in one step.
    const std::string tmp = path + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out before the stream is tested, so a full disk shows up here. The
        // enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            setError(error, "cannot write " + path);
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // The message is taken before remove(), which overwrites `ec`.
        setError(error, "cannot write " + path + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace eng
