#pragma once
// A stand-in for the native advertisement class: records every call and answers each rewarded
// video with a fixed code ("true" or "false") on a later frame.
#include <string>
#include <utility>
#include <vector>

#include "framework/ads/NativeBridge.h"

namespace fw {

class TestNativeBridge : public NativeBridge {
public:
    explicit TestNativeBridge(std::string answer = "true") : _answer(std::move(answer)) {}
    void callStatic(const std::string& method, const std::string& arg) override;
    void setAnswer(std::string code) { _answer = std::move(code); }

    const std::vector<std::pair<std::string, std::string>>& calls() const { return _calls; }

private:
    std::string _answer;
    std::vector<std::pair<std::string, std::string>> _calls;
};

}  // namespace fw
