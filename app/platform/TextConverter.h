#pragma once
// OpenCC's conversion between the scripts, for the scenario runner's script check. The browser
// build has no OpenCC: there the check says so instead of passing.
#include <memory>
#include <string>

namespace app::platform {

class TextConverter {
public:
    virtual ~TextConverter() = default;
    virtual std::string convert(const std::string& text) const = 0;
};

// One OpenCC configuration ("s2twp.json", "t2s.json"); null with `error` set when unusable.
std::unique_ptr<TextConverter> openTextConverter(const char* config, std::string& error);

}  // namespace app::platform
