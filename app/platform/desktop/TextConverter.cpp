#include "app/platform/TextConverter.h"

#include <dlfcn.h>
#include <opencc/opencc.h>

namespace app::platform {
namespace {

// OpenCC is opened when a scenario asks for the script check, not linked: a player's game never
// converts a text, so neither the game nor its package needs the library.
struct OpenCC {
    decltype(&opencc_open) open = nullptr;
    decltype(&opencc_convert_utf8) convert = nullptr;
    decltype(&opencc_convert_utf8_free) release = nullptr;
    decltype(&opencc_close) close = nullptr;
    decltype(&opencc_error) error = nullptr;

    // Null, with the reason in `why`, when the library or one of its functions is missing.
    static const OpenCC* get(std::string& why) {
        static const OpenCC api = load();
        if (!api.open) why = "OpenCC (libopencc.so.1.1, Debian's libopencc1.1) is not installed: " + loadError();
        return api.open ? &api : nullptr;
    }

private:
    static std::string& loadError() {
        static std::string e;
        return e;
    }
    static OpenCC load() {
        OpenCC api;
        void* lib = dlopen("libopencc.so.1.1", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            loadError() = e ? e : "cannot open";
            return api;
        }
        api.convert = reinterpret_cast<decltype(api.convert)>(dlsym(lib, "opencc_convert_utf8"));
        api.release = reinterpret_cast<decltype(api.release)>(dlsym(lib, "opencc_convert_utf8_free"));
        api.close = reinterpret_cast<decltype(api.close)>(dlsym(lib, "opencc_close"));
        api.error = reinterpret_cast<decltype(api.error)>(dlsym(lib, "opencc_error"));
        if (api.convert && api.release && api.close && api.error)
            api.open = reinterpret_cast<decltype(api.open)>(dlsym(lib, "opencc_open"));
        if (!api.open) loadError() = "a function is missing from the library";
        return api;  // the library stays loaded for the run
    }
};


class OpenccConverter : public TextConverter {
public:
    OpenccConverter(const OpenCC& api, opencc_t h) : _cc(api), _handle(h) {}
    ~OpenccConverter() override { _cc.close(_handle); }
    std::string convert(const std::string& text) const override {
        char* out = _cc.convert(_handle, text.data(), text.size());
        if (!out) return text;
        std::string s(out);
        _cc.release(out);
        return s;
    }

private:
    const OpenCC& _cc;
    opencc_t _handle;
};

}  // namespace

std::unique_ptr<TextConverter> openTextConverter(const char* config, std::string& error) {
    const OpenCC* cc = OpenCC::get(error);
    if (!cc) return nullptr;
    opencc_t h = cc->open(config);
    if (h == reinterpret_cast<opencc_t>(-1)) {
        error = std::string("OpenCC cannot open ") + config + ": " + cc->error();
        return nullptr;
    }
    return std::make_unique<OpenccConverter>(*cc, h);
}

}  // namespace app::platform
