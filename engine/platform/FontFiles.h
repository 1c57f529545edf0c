#pragma once
// Where a named face of the game is found: `families` is the list of family names to ask an
// installed font system for, best first. Empty when no face that draws Chinese is there.
#include <string>

namespace eng::platform {

std::string findFontFile(const std::string& face, const char* families);

}  // namespace eng::platform
