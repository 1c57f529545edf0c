#pragma once
// Localized texts by id in the current script; an unknown id gives the empty text.
#include <string>

class TextStrUtils {
public:
    static std::string GetString(int id);
    // Labels naming a text id ("textId" in a template) take it from the table loaded now; call
    // after the table is in place.
    static void tableLoaded();
};
