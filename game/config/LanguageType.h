#pragma once
// The two scripts of the game's texts.
struct LanguageType {
    static constexpr const char* Simplified_Chinese = "zh-Hans";
    static constexpr const char* Traditional_Chinese = "zh-Hant";
};
