#pragma once
// Whether the faces a build ships draw every character of the texts it ships. The browser build
// has no fontconfig to fall back on: it carries the game's two faces cut down to the characters
// its texts use, so a text that gains a character the cut faces lack would show a blank box.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lint {

class FontCoverage {
public:
    using Report = std::function<void(const std::string& file, const std::string& place, const std::string& what)>;

    // Opens each face (face 0 of the file, the one the game opens); a face that cannot be opened
    // is reported and left out.
    FontCoverage(const std::vector<std::string>& fontFiles, Report report);
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    // Checks every string value of a JSON file, named by its path in the file ("a[2].b"). Given
    // the build's OpenCC configuration (content/opencc/s2tw-palace.json), also each text of the
    // Traditional file the build makes of it, as the build ships both scripts of that file.
    void checkJsonFile(const std::string& path, const std::string& traditionalConfig = {});
    // Checks one text as it stands, but for the characters of `alreadyChecked` (the Simplified
    // text a Traditional one was made of: what it shares was reported there).
    void checkText(const std::string& file, const std::string& place, const std::string& text,
                   const std::string& alreadyChecked = {});

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
    Report _report;
};

}  // namespace lint
