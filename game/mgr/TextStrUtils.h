#pragma once
// Localized texts by id in the current script; an unknown id gives the empty text.
#include <string>
#include <vector>

class TextStrUtils {
public:
    static std::string GetString(int id);
    // The text with every "{0}", "{1}", ... replaced by the value of that place (fw::fillPlaces).
    static std::string Format(const std::string& pattern, const std::vector<std::string>& values);
    // Labels naming a text id ("textId" in a template) take it from the table loaded now; call
    // after the table is in place.
    static void tableLoaded();
};
