#include "app/platform/TextConverter.h"

#include <opencc/opencc.h>

namespace app::platform {
namespace {

class OpenccConverter : public TextConverter {
public:
    explicit OpenccConverter(opencc_t h) : _handle(h) {}
    ~OpenccConverter() override { opencc_close(_handle); }
    std::string convert(const std::string& text) const override {
        char* out = opencc_convert_utf8(_handle, text.data(), text.size());
        if (!out) return text;
        std::string s(out);
        opencc_convert_utf8_free(out);
        return s;
    }

private:
    opencc_t _handle;
};

}  // namespace

std::unique_ptr<TextConverter> openTextConverter(const char* config, std::string& error) {
    opencc_t h = opencc_open(config);
    if (h == reinterpret_cast<opencc_t>(-1)) {
        error = std::string("OpenCC cannot open ") + config + ": " + opencc_error();
        return nullptr;
    }
    return std::make_unique<OpenccConverter>(h);
}

}  // namespace app::platform
