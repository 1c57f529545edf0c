#pragma once
// `expect-script zh-TW` / `expect-script zh-CN`: every visible text label of the current frame is
// written in that script. A label is wrong when OpenCC's conversion to the script (the build's
// own configuration for zh-TW, content/opencc/s2tw-palace.json: s2twp behind the game's phrase
// table; t2s for zh-CN) changes it. Converting text that is already
// Traditional can pick another variant than the phrase it came from did (鄉里 becomes 鄉裡), so a
// label the conversion changes still passes when it is exactly what the conversion makes of the
// label's form in the other script: then the build could have made it, and no character of the
// other script can be in it.
#include <memory>
#include <string>
#include <vector>

namespace eng { class Node; }

namespace app {

class RunnerHost;
class ScenarioRunner;
// Also `pick PATH N`: taps entry N (from 0) of the open list of the dropdown at PATH, the way a
// player picks a language in the settings.
void addScriptCommands(ScenarioRunner& runner, RunnerHost& host);

class ScriptCheck {
public:
    struct Fault {
        std::string path, text, converted;
    };
    // "zh-TW" or "zh-CN"; error names what is wrong when the script or OpenCC is not usable.
    static std::unique_ptr<ScriptCheck> open(const std::string& script, std::string& error);
    ~ScriptCheck();

    // Whether one text is right in the script; `converted` is the conversion that changed it.
    bool accepts(const std::string& text, std::string& converted) const;
    // The visible labels (active node, enabled label, Chinese text) under the roots that are
    // wrong; `checked` counts the labels looked at.
    std::vector<Fault> faults(const std::vector<eng::Node*>& roots, int& checked) const;

    struct Converter;  // one OpenCC configuration, opened

private:
    ScriptCheck(std::unique_ptr<Converter> to, std::unique_ptr<Converter> from);
    std::unique_ptr<Converter> _to, _from;  // into the script, and into the other one
};

}  // namespace app
