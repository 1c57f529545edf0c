/*
 * Drives the game by virtual gamepad and Tab key, and checks where the focus went, what the voice
 * said and how loud the music is. Button presses go through pressPad, which changes the SDL
 * joystick, passes the resulting events to the input and runs frames so the game can react. The
 * focus commands compare node pointers and report paths below the UI root. The spoken commands
 * read one shared list in SelfVoicing, which grows until clear-spoken empties it.
 */
#include "app/commands/AccessCommands.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <map>

#include "app/App.h"
#include "app/ScenarioRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/input/Focus.h"
#include "engine/input/Input.h"
#include "framework/audio/SFXMgr.h"
#include "framework/speech/SelfVoicing.h"
#include "game/ui/common/ReadingSettings.h"

namespace app {
namespace {

// The runner's own gamepad: plugged in at its first use, kept for the rest of the run.
SDL_Joystick* virtualPad(std::string& error) {
    // Null until a pad has been opened, so a command that failed to get one tries again at its
    // next use, while later presses share the same device.
    static SDL_Joystick* pad = nullptr;
    if (pad) return pad;
    // Controller support has to be on before the pad is attached, or its arrival would not be
    // reported to the input.
    if (!eng::Input::enableGamepads()) {
        error = std::string("gamepad: expected SDL's game controller support, got ") + SDL_GetError();
        return nullptr;
    }
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    // SDL checks the version field of the zeroed description, so it must be filled in before
    // attaching.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Scenario gamepad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    // Attaching gives a device index, not a handle; the joystick must be opened before its buttons
    // can be set.
    if (index < 0 || !(pad = SDL_JoystickOpen(index))) {
        error = std::string("gamepad: expected a virtual gamepad, got ") + SDL_GetError();
        return nullptr;
    }
    return pad;
}

// SDL's events to the input, as the window's loop hands them over.
void deliverEvents() {
    // A virtual button's new state becomes an event only when SDL updates its joysticks, so this
    // comes before the queue is emptied.
    SDL_JoystickUpdate();
    SDL_Event e;
    // Quit events are taken off the queue too, but not passed on to the input.
    while (SDL_PollEvent(&e))
        if (e.type != SDL_QUIT) eng::Input::handleSdlEvent(e);
}

std::string joined(const std::vector<std::string>& a) {
    std::string s;
    for (const auto& w : a) s += (s.empty() ? "" : " ") + w;
    return s;
}

std::string pathBelowRoot(eng::Node* n) {
    // Cuts the first name off the path: "Root/a/b" becomes "a/b", the form findPath takes from the
    // UI root. A path without a slash is returned whole.
    const std::string p = n->path();
    const auto slash = p.find('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// A full press and release with frames in between, so that the game sees the button held and then
// let go. Returns an empty string or the failure message, as a command does.
std::string pressPad(App& app, SDL_GameControllerButton button) {
    std::string error;
    SDL_Joystick* pad = virtualPad(error);
    if (!pad) return error;
    deliverEvents();  // the pad's arrival opens it as a game controller
    if (SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED) != 0)
        return std::string("gamepad: expected the button pressed, got ") + SDL_GetError();
    deliverEvents();
    app.frames(3);  // one frame takes the key, a button it presses is tapped on the next
    // Without the release the button would stay down on the shared pad, and the next press of it
    // would change nothing and raise no event.
    SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
    deliverEvents();
    app.frames(1);
    return "";
}

}  // namespace

void addAccessCommands(App& app, ScenarioRunner& runner) {
    // What the voice says is made, not played, in a scenario run.
    fw::SelfVoicing::playAloud = false;
    runner.addCommand("gamepad", [&app](auto& a, auto&) -> std::string {
        static const std::map<std::string, SDL_GameControllerButton> kButtons = {
            {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},       {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
            {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},   {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
            {"a", SDL_CONTROLLER_BUTTON_A},              {"b", SDL_CONTROLLER_BUTTON_B},
            {"lb", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},  {"rb", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}};
        // A wrong number of words ends up as "not found" as well, so one message covers both
        // mistakes.
        auto it = a.size() == 1 ? kButtons.find(a[0]) : kButtons.end();
        if (it == kButtons.end()) return "gamepad: expected one of up down left right a b lb rb, got \"" + joined(a) + "\"";
        return pressPad(app, it->second);
    });
    runner.addCommand("tab-to", [&app](auto& a, auto&) -> std::string {
        if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "pad"))
            return "tab-to: expected a node path and maybe pad, got \"" + joined(a) + "\"";
        eng::Node* want = ScenarioRunner::findPath(app.uiRoot(), a[0]);
        if (!want) return "expected a node " + a[0] + " to focus, got none";
        // One press more than there are focusable nodes, since the first may only bring the focus
        // in from nowhere. With 3 candidates at most 4 presses are made.
        const std::size_t round = eng::Focus::candidates().size() + 1;
        std::string seen;
        for (std::size_t i = 0; i < round; ++i) {
            // Tested before each press, so a node that already has the focus succeeds without any
            // input.
            if (eng::Focus::current() == want) return "";
            if (a.size() == 2) {
                if (auto e = pressPad(app, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); !e.empty()) return e;
            } else {
                eng::Input::keyDown({"Tab"});
                app.frames(3);
            }
            // Keeps each stop on the way, so the failure message shows the order in which the
            // focus moved.
            if (eng::Node* now = eng::Focus::current()) seen += (seen.empty() ? "" : ", ") + pathBelowRoot(now);
        }
        // The loop tests before it presses, so the result of its last press is looked at here.
        if (eng::Focus::current() == want) return "";
        return "expected the focus to reach " + a[0] + ", got " + (seen.empty() ? std::string("no focus") : seen);
    });
    runner.addCommand("expect-focus", [&app](auto& a, auto&) -> std::string {
        if (a.size() != 1) return "expect-focus: expected a node path or none, got \"" + joined(a) + "\"";
        eng::Node* now = eng::Focus::current();
        // Handled before the path lookup, so "none" is never searched for as a node name.
        if (a[0] == "none") return now ? "expected no focus, got " + pathBelowRoot(now) : "";
        eng::Node* want = ScenarioRunner::findPath(app.uiRoot(), a[0]);
        if (!want) return "expected a node " + a[0] + " to focus, got none";
        if (now != want) return "expected the focus on " + a[0] + ", got " + (now ? pathBelowRoot(now) : std::string("none"));
        return "";
    });
    runner.addCommand("print-spoken", [](auto&, auto&) -> std::string {
        for (const auto& s : fw::SelfVoicing::spoken())
            std::printf("spoken: %s (%ld samples)\n", s.text.c_str(), s.samples);
        return "";
    });
    runner.addCommand("expect-spoken", [](auto&, const std::string& line) -> std::string {
        // Uses the raw rest of the line, since the text may contain blanks; only spaces at its two
        // ends are dropped. Quotes are not removed and would have to be part of the spoken text.
        const auto from = line.find_first_not_of(' '), to = line.find_last_not_of(' ');
        if (from == std::string::npos) return "expect-spoken: expected a text, got none";
        const std::string rest = line.substr(from, to - from + 1);
        std::string said;
        for (const auto& s : fw::SelfVoicing::spoken()) {
            if (s.text.find(rest) == std::string::npos) continue;
            // The first line containing the text decides. If that one made no sound the command
            // fails, even when a later line with the same text was voiced.
            if (!s.voiced) return "expected \"" + s.text + "\" voiced, got no sound from the voice";
            return "";
        }
        for (const auto& s : fw::SelfVoicing::spoken()) said += (said.empty() ? "" : " | ") + s.text;
        return "expected a spoken line with \"" + rest + "\", got " + (said.empty() ? "nothing said" : said);
    });
    runner.addCommand("expect-silent", [](auto&, auto&) -> std::string {
        const auto& list = fw::SelfVoicing::spoken();
        // Names the first line and counts the others: with three lines said, the message ends in
        // "and 2 more".
        return list.empty() ? "" : "expected nothing said, got \"" + list.front().text + "\"" +
                                       (list.size() > 1 ? " and " + std::to_string(list.size() - 1) + " more" : "");
    });
    runner.addCommand("clear-spoken", [](auto&, auto&) -> std::string {
        fw::SelfVoicing::clearSpoken();
        return "";
    });
    runner.addCommand("play", [&app, &runner](auto& a, auto&) -> std::string {
        if (a.size() != 1) return "play: expected a scenario file, got \"" + joined(a) + "\"";
        // The folder is that of the script the app was started with, so a scenario played from
        // another one still names its files relative to that first script.
        const auto path = std::filesystem::path(app.options().script).parent_path() / a[0];
        // Runs inside the current command on the same runner. The inner failure, with its own file
        // and line, becomes the "got" part of this one.
        if (runner.runFile(path.string()) != 0) return "expected " + a[0] + " played through, got " + runner.lastError();
        return "";
    });
    runner.addCommand("text-size", [](auto& a, auto&) -> std::string {
        // Stays -1 when the word does not begin with a number, and so fails the range check below.
        int step = -1;
        if (a.size() == 1) std::from_chars(a[0].data(), a[0].data() + a[0].size(), step);
        if (step < 0 || step >= prefs::kSizeSteps) return "text-size: expected a step 0 to 2, got \"" + joined(a) + "\"";
        prefs::setTextSize(step);
        return "";
    });
    runner.addCommand("expect-music-volume", [](auto& a, auto&) -> std::string {
        float want = -1;
        if (a.size() == 1) {  // strtof: the browser build's library has no from_chars for floats
            char* end = nullptr;
            // Accepted only when at least one character was read and the number ends the word:
            // "0.5" passes, "0.5x" and an empty word do not.
            const float v = std::strtof(a[0].c_str(), &end);
            if (end && *end == '\0' && end != a[0].c_str()) want = v;
        }
        if (want < 0 || want > 1) return "expect-music-volume: expected a volume 0 to 1, got \"" + joined(a) + "\"";
        auto* sfx = fw::SFXMgr::Instance();
        std::string got;
        // Without a sound manager the list is empty, and the command reports that no music is
        // playing.
        for (eng::AudioSource* s : sfx ? sfx->sources() : std::vector<eng::AudioSource*>{}) {
            // Looping sources that are playing now count as music; one-shot sounds are passed
            // over.
            if (!s->loop() || !s->isPlaying()) continue;
            // Volumes are floats, so they are compared with a small tolerance: for 0.5, a source
            // at 0.497 matches and one at 0.49 does not. One matching source is enough.
            if (std::fabs(s->volume() - want) < 0.005f) return "";
            got += (got.empty() ? "" : ", ") + std::to_string(s->volume());
        }
        return "expected music at volume " + a[0] + ", got " + (got.empty() ? "no music playing" : got);
    });
}

}  // namespace app
