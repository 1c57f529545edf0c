// Named .cc, not .cpp: it is a WebAssembly program of its own, not one of the native unit tests
// (tests/CMakeLists.txt gathers every .cpp under tests/ into palace_tests).
// The browser build's libraries, linked into one WebAssembly program and used as the game uses
// them: a face draws Chinese text, a PNG is written and read back, the browser's audio driver
// opens (with the JS helpers its inline JS calls linked in) and an MP3 decodes, the store
// writes and reads a row, the data-file cipher's AES-256-CBC and HMAC-SHA-256 give the known
// answers, JSON parses, and fmt and utf8cpp handle a text. Run under node with the real file
// system (-sNODERAWFS) and deps-smoke-pre.js:
//
//   node deps-smoke.js FONT.ttf SOUND.mp3
//
// Prints one line per check and exits 1 when any fails.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <fmt/args.h>
#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

int failures = 0;

void check(bool ok, const std::string& what, const std::string& detail = {}) {
    std::printf("%s %s%s%s\n", ok ? "ok  " : "FAIL", what.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    if (!ok) ++failures;
}

std::string hex(const unsigned char* p, std::size_t n) {
    std::string s;
    char b[3];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", p[i]);
        s += b;
    }
    return s;
}

void fontAndImage(const char* fontPath) {
    check(TTF_Init() == 0, "SDL_ttf starts", TTF_GetError());
    TTF_Font* font = TTF_OpenFontIndex(fontPath, 24, 0);
    check(font != nullptr, "the face opens", TTF_GetError());
    if (!font) return;
    check(TTF_GlyphIsProvided32(font, 0x5BAB) && TTF_GlyphIsProvided32(font, 0x8A9E), "the face draws 宫 and 語");
    SDL_Color ink{20, 20, 20, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "宫廷密语", ink);
    check(text && text->w > 48 && text->h >= 24, "Chinese text renders", text ? std::to_string(text->w) + "x" + std::to_string(text->h) : TTF_GetError());
    if (text) {
        // Through PNG and back: the screenshots' writer and the assets' reader.
        std::vector<unsigned char> png(1 << 20);
        SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
        check(IMG_SavePNG_RW(text, out, 0) == 0, "IMG_SavePNG_RW writes", IMG_GetError());
        const Sint64 size = SDL_RWtell(out);
        SDL_RWclose(out);
        SDL_Surface* back = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(size)), 1);
        check(back && back->w == text->w && back->h == text->h, "IMG_Load_RW reads the PNG back", IMG_GetError());
        if (back) SDL_FreeSurface(back);
        SDL_FreeSurface(text);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

void sound(const char* mp3Path) {
    // The browser's driver (deps-smoke-pre.js gives node a stand-in Web Audio); without threads
    // SDL has no other driver that can open a device.
    check(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0, "SDL audio starts", SDL_GetError());
    const char* driver = SDL_GetCurrentAudioDriver();
    check(driver && std::string(driver) == "emscripten", "the audio driver is the browser's", driver ? driver : "none");
    check((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & (MIX_INIT_MP3 | MIX_INIT_OGG)) == (MIX_INIT_MP3 | MIX_INIT_OGG), "SDL_mixer has MP3 and OGG", Mix_GetError());
    check(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0, "Mix_OpenAudio", Mix_GetError());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(mp3Path, "rb"), 1);
    check(chunk && chunk->alen > 1000, "an MP3 decodes", chunk ? std::to_string(chunk->alen) + " bytes" : Mix_GetError());
    if (chunk) Mix_FreeChunk(chunk);
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile(mp3Path, "rb"), 1);
    check(music != nullptr, "an MP3 opens as music", Mix_GetError());
    if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
}

void store() {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK, "SQLite opens");
    check(sqlite3_threadsafe() == 0, "SQLite is built without threads");
    char* err = nullptr;
    sqlite3_exec(db, "CREATE TABLE kv(k TEXT PRIMARY KEY, v TEXT); INSERT INTO kv VALUES('name','青禾');", nullptr, nullptr, &err);
    check(err == nullptr, "SQLite writes", err ? err : "");
    sqlite3_free(err);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT v FROM kv WHERE k='name'", -1, &st, nullptr);
    const bool row = st && sqlite3_step(st) == SQLITE_ROW;
    check(row && std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "青禾", "SQLite reads the row back");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void cipher() {
    // HMAC-SHA-256 of RFC 4231's second case.
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLen = 0;
    const char* data = "what do ya want for nothing?";
    HMAC(EVP_sha256(), "Jefe", 4, reinterpret_cast<const unsigned char*>(data), std::strlen(data), mac, &macLen);
    check(hex(mac, macLen) == "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843", "HMAC-SHA-256 gives the known digest");

    // AES-256-CBC of NIST SP 800-38A F.2.5, first block (with PKCS#7 padding off).
    unsigned char key[32], iv[16], plain[16];
    const char* k = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
    const char* v = "000102030405060708090a0b0c0d0e0f";
    const char* p = "6bc1bee22e409f96e93d7e117393172a";
    for (int i = 0; i < 32; ++i) std::sscanf(k + 2 * i, "%2hhx", &key[i]);
    for (int i = 0; i < 16; ++i) std::sscanf(v + 2 * i, "%2hhx", &iv[i]), std::sscanf(p + 2 * i, "%2hhx", &plain[i]);
    unsigned char enc[32];
    int n = 0, m = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, enc, &n, plain, 16);
    EVP_EncryptFinal_ex(ctx, enc + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    check(n + m == 16 && hex(enc, 16) == "f58c4c04d6e5f1ba779eabfb5f7bfbd6", "AES-256-CBC gives the known block");

    unsigned char random[16] = {};
    check(RAND_bytes(random, sizeof random) == 1 && hex(random, 16) != std::string(32, '0'), "RAND_bytes gives bytes");
}

void json() {
    auto j = nlohmann::json::parse(R"({"zh":"宫廷密语","n":[1,2,3]})");
    check(j["zh"] == "宫廷密语" && j["n"].size() == 3 && j.dump().find("宫廷") != std::string::npos, "JSON parses and writes");
}

// The text table's "{0}" places (fmt, header-only as the game uses it) and UTF-8 decoding.
void texts() {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.push_back(std::string("青禾"));
    const std::string s = fmt::vformat("{0} 08:00:00 后来信", args);
    check(s == "青禾 08:00:00 后来信", "fmt fills a text's place", s);
    check(utf8::is_valid(s.begin(), s.end()) && utf8::distance(s.begin(), s.end()) == 15, "utf8cpp decodes the text");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: deps-smoke FONT.ttf SOUND.mp3\n");
        return 2;
    }
    check(SDL_Init(0) == 0, "SDL starts", SDL_GetError());
    fontAndImage(argv[1]);
    sound(argv[2]);
    store();
    cipher();
    json();
    texts();
    SDL_Quit();
    std::printf("%s\n", failures ? "deps-smoke: FAILED" : "deps-smoke: all passed");
    return failures ? 1 : 0;
}
