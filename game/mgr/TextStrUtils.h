#pragma once
// Localized texts by id in the current script; an unknown id gives the empty text.
#include <string>

class TextStrUtils {
public:
    static std::string GetString(int id);
};
