/*
 * Registers the general game commands and the sections of the state dump, and calls the functions
 * that add the commands of the other groups. Commands find the game through its singletons (view
 * manager, settings store, audio backend) when they run, not when they are registered, so
 * registration does not need a booted game. Two variables at file scope carry state from one
 * command to a later one: the position in the list of played sounds and the marked pictures.
 * resetGameCommands puts both back to their start.
 */
#include "app/commands/GameCommands.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GameBoot.h"
#include "app/ScenarioRunner.h"
#include "app/commands/ChatCommands.h"
#include "app/commands/InvariantCommands.h"
#include "app/commands/LayoutCommands.h"
#include "app/commands/RandomPlayCommands.h"
#include "app/commands/AccessCommands.h"
#include "app/commands/RunCommands.h"
#include "app/commands/ScriptCommands.h"
#include "app/commands/VidNames.h"
#include "app/demo/EngineDemo.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/render/RenderBackend.h"
#include "framework/events/Args.h"
#include "framework/views/IView.h"
#include "framework/views/ViewMgr.h"

namespace app {
namespace {
using OJson = nlohmann::ordered_json;

// The whole word must be a number from 200 to 8000. `out` may have been changed even when this
// returns false, so use it only after true.
bool parseSide(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 200 && out <= 8000;
}

std::string joinedWords(const std::vector<std::string>& words) {
    std::string all;
    for (const auto& w : words) all += (all.empty() ? "" : " ") + w;
    return all;
}

// The four save records; `dump` and `expect-record` read them from the settings store.
const char* const kRecordKeys[] = {"UserData", "LotteryData", "OnlineData", "CaseData"};

// Index of the first played sound that no expect-sound has looked at yet.
size_t gSoundCursor = 0;
std::vector<std::string> gMarkedPictures;  // at the last mark-pictures, sorted

// What follows the first skipWords words, with its inner blanks kept, as a JSON value needs: for
// `UserData /a {"b": 1}` and 2 words it returns `{"b": 1}`. Empty when the line has no more words.
std::string rest(const std::string& line, size_t skipWords) {
    size_t pos = 0;
    for (size_t i = 0; i < skipWords; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

// Opens a view the way every caller does: from UINone, with integer arguments.
std::string openCommand(const std::vector<std::string>& a) {
    if (a.empty()) return "expected arguments VIDNAME [INT ...], got none";
    auto vid = vidFromName(a[0]);
    if (!vid) return "expected a view name, got \"" + a[0] + "\"";
    fw::Args args;
    for (size_t i = 1; i < a.size(); ++i) {
        try {
            size_t used = 0;
            int v = std::stoi(a[i], &used);
            // stoi stops at the first character that is no digit, so "3x" would pass as 3.
            // Comparing the characters used with the word's length catches that; the throw lands
            // in the handler below, with the same message.
            if (used != a[i].size()) throw std::invalid_argument("");
            args.push(v);
        } catch (...) {
            return "expected integer arguments, got \"" + a[i] + "\"";
        }
    }
    auto* views = fw::ViewMgr::Instance();
    // The arguments are checked first, so a misspelt view name is reported as such even before the
    // game has booted.
    if (!views) return "expected the view manager, got none (the game has not booted)";
    views->OpenView(*vid, -1, args);
    return "";
}

// Without a view manager every view counts as closed, so expect-no-view passes before the game has
// booted.
bool viewOpen(int vid) {
    auto* views = fw::ViewMgr::Instance();
    return views && views->openView(vid) != nullptr;
}

OJson openViews() {
    OJson out = OJson::array();
    auto* views = fw::ViewMgr::Instance();
    if (!views) return out;
    for (auto& [vid, weak] : views->uistatck) {
        // The stack holds weak references; an entry whose view is gone is left out.
        fw::IView* v = weak.get();
        if (!v) continue;
        auto* canvas = v->node()->getComponent<eng::Canvas>();
        OJson row = OJson::object();
        row["vid"] = vidName(vid);
        // A view without a canvas of its own is listed with order 0.
        row["sortOrder"] = canvas ? canvas->sortOrder : 0;
        out.push_back(row);
    }
    return out;
}

}  // namespace

// Both variables live as long as the process. Left alone, a cursor of 5 would pass over the first
// five sounds of a new, empty list, and pictures would be compared with an old mark.
void resetGameCommands() {
    gSoundCursor = 0;
    gMarkedPictures.clear();
}

// The lambdas that capture `app` or `runner` hold references, and the runner keeps them, so `app`
// must live as long as the runner's commands may be called.
void addGameCommands(App& app, ScenarioRunner& runner) {
    runner.addDumpSection("views", [] { return openViews(); });
    runner.addDumpSection("settings", [] {
        OJson j = OJson::object();
        auto& store = eng::SettingsStore::get();
        for (const auto& k : store.keys()) {
            // The store is asked for each type in turn, and the first that answers gives the JSON
            // type. A key that none of the three finds is left out.
            if (auto s = store.findString(k)) j[k] = *s;
            else if (auto i = store.findInt(k)) j[k] = *i;
            else if (auto f = store.findFloat(k)) j[k] = *f;
        }
        return j;
    });
    runner.addDumpSection("records", [] {
        OJson j = OJson::object();
        for (const char* key : kRecordKeys) {
            auto text = eng::SettingsStore::get().findString(key);
            if (!text) continue;
            // Parses without exceptions. Text that is not JSON goes into the dump as a plain
            // string, so a damaged record can still be seen there.
            OJson parsed = OJson::parse(*text, nullptr, false);
            j[key] = parsed.is_discarded() ? OJson(*text) : parsed;
        }
        return j;
    });
    // The full list of played sounds, whatever expect-sound has already used up.
    runner.addDumpSection("sounds", [] { return OJson(eng::AudioBackend::current().played()); });
    runner.addDumpSection("analytics", [] {
        OJson out = OJson::array();
        for (const auto& e : eng::SettingsStore::get().analytics()) {
            OJson row = OJson::object();
            row["name"] = e.name;
            row["time"] = e.unixSeconds;
            out.push_back(row);
        }
        return out;
    });

    // Commands are stored by name and a later one replaces an earlier one. The commands added
    // further down would therefore win over a group's command of the same name.
    addChatCommands(runner);
    addRunCommands(runner);
    addAccessCommands(app, runner);
    addInvariantCommands(runner);
    addScriptCommands(runner, app);
    addLayoutCommands(runner);
    addRandomPlayCommands(app, runner);
    runner.addCommand("demo", [](auto&, auto&) -> std::string {
        eng::World::get().loadScene(EngineDemo::kScene);
        return "";
    });
    runner.addCommand("open", [](auto& a, auto&) { return openCommand(a); });
    // Closes a view as its own close button does (for views that do not close with Escape).
    runner.addCommand("close", [](auto& a, auto&) -> std::string {
        if (a.size() != 1) return "expected arguments VIDNAME, got " + std::to_string(a.size()) + " argument(s)";
        auto vid = vidFromName(a[0]);
        if (!vid) return "expected a view name, got \"" + a[0] + "\"";
        auto* views = fw::ViewMgr::Instance();
        // Closing a view that is not open is a failure, so a scenario notices when the screen it
        // expected never appeared.
        if (!views || !viewOpen(*vid)) return "expected view " + a[0] + " open, got closed";
        views->CloseViewById(*vid);
        return "";
    });
    // The decoded pictures in memory now, for a later expect-pictures-as-marked.
    runner.addCommand("mark-pictures", [](auto&, auto&) -> std::string {
        // Each mark replaces the one before. Without any mark the list is empty, and every picture
        // in memory would count as extra.
        gMarkedPictures = eng::AssetStore::livePictures();
        return "";
    });
    // Fails naming each picture in memory now that was not at mark-pictures: after a view has
    // closed, a picture it showed that is still decoded is memory nobody gives back.
    runner.addCommand("expect-pictures-as-marked", [](auto&, auto&) -> std::string {
        const auto now = eng::AssetStore::livePictures();
        std::vector<std::string> extra;
        // Needs both lists sorted. Duplicates count: a name held once at the mark and twice now is
        // reported once. Pictures that have left memory since the mark are not reported.
        std::set_difference(now.begin(), now.end(), gMarkedPictures.begin(), gMarkedPictures.end(), std::back_inserter(extra));
        if (extra.empty()) return "";
        std::string list;
        // Shortens each path to the part after "Bundles/", 8 characters long: "x/Bundles/ui/a.png"
        // is shown as "ui/a.png". A path without that folder is shown whole.
        for (const auto& f : extra) list += (list.empty() ? "" : ", ") + f.substr(f.find("Bundles/") == std::string::npos ? 0 : f.find("Bundles/") + 8);
        return "expected only the pictures in memory at mark-pictures, got " + std::to_string(extra.size()) + " more: " + list;
    });
    // Closes every open view but those named (the home page and its bars), as their close
    // buttons do: a screen and whatever it opened on its way.
    runner.addCommand("close-all-but", [](auto& a, auto&) -> std::string {
        // All names are looked up before anything closes, so a misspelt one fails with the screens
        // as they were.
        std::vector<int> keep;
        for (const auto& name : a) {
            auto vid = vidFromName(name);
            if (!vid) return "expected a view name, got \"" + name + "\"";
            keep.push_back(*vid);
        }
        auto* views = fw::ViewMgr::Instance();
        if (!views) return "expected the view manager, got none (the game has not booted)";
        // The ids are collected first and closed in a second loop, since closing a view may change
        // the stack being walked. The toast view is left out even when it is not named.
        std::vector<int> open;
        for (const auto& [vid, weak] : views->uistatck)
            if (weak.get() && std::find(keep.begin(), keep.end(), vid) == keep.end() && vid != fw::ViewMgr::kToast) open.push_back(vid);
        for (int vid : open) views->CloseViewById(vid);
        return "";
    });
    // The process's resident size now and its peak since start, for the memory benchmark:
    // "resident LABEL NOW_KIB PEAK_KIB".
    runner.addCommand("print-resident", [](auto& a, auto&) -> std::string {
        // -1 means not found. sscanf leaves a number alone when the line does not start with its
        // label, so each line can be tried against both.
        long now = -1, peak = -1;
        std::FILE* f = std::fopen("/proc/self/status", "r");
        char line[256];
        while (f && std::fgets(line, sizeof line, f)) {
            std::sscanf(line, "VmRSS: %ld", &now);
            std::sscanf(line, "VmHWM: %ld", &peak);
        }
        if (f) std::fclose(f);
        // Also the result where /proc does not exist: the file does not open, the loop is skipped
        // and both numbers stay -1.
        if (now < 0 || peak < 0) return "expected VmRSS and VmHWM in /proc/self/status, got none";
        // A missing label is printed as "-", so the line keeps the same number of words.
        std::printf("resident %s %ld %ld\n", a.empty() ? "-" : a[0].c_str(), now, peak);
        // Output into a pipe is buffered; the flush lets a reading program see the line at once.
        std::fflush(stdout);
        return "";
    });
    // The window at another size, a landscape one too, as a player would drag it (with --window).
    runner.addCommand("window-size", [&app](auto& a, auto&) -> std::string {
        int w = 0, h = 0;
        if (a.size() != 2 || !parseSide(a[0], w) || !parseSide(a[1], h))
            return "window-size: expected a width and a height in pixels (200 to 8000), got \"" + joinedWords(a) + "\"";
        eng::RenderBackend* r = eng::RenderBackend::installed();
        // A run without a window has nothing to resize, so this fails instead of passing without
        // effect.
        if (!r || !r->window()) return "window-size: expected a window (--window), got the headless frame";
        SDL_SetWindowSize(r->window(), w, h);
        // The window system takes the size in its own time.
        for (int i = 0; i < 120 && (r->pixelWidth() != w || r->pixelHeight() != h); ++i) app.frames(1);
        // Reached when the size fits or after 120 frames, so the size must be compared once more
        // to tell the two apart.
        if (r->pixelWidth() != w || r->pixelHeight() != h)
            return "window-size: expected a window of " + a[0] + "x" + a[1] + ", got " + std::to_string(r->pixelWidth()) + "x" +
                   std::to_string(r->pixelHeight());
        // Two more frames run at the new size before the next command looks at the screen.
        app.frames(2);
        return "";
    });
    runner.addCommand("expect-view", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments VIDNAME, got none";
        auto vid = vidFromName(a[0]);
        if (!vid) return "expected a view name, got \"" + a[0] + "\"";
        // A known name whose view is closed and a name that does not exist give different
        // messages, so a typing mistake does not look like a game fault.
        return viewOpen(*vid) ? "" : "expected view " + a[0] + " open, got closed";
    });
    runner.addCommand("expect-no-view", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments VIDNAME, got none";
        auto vid = vidFromName(a[0]);
        if (!vid) return "expected a view name, got \"" + a[0] + "\"";
        return viewOpen(*vid) ? "expected view " + a[0] + " closed, got open" : "";
    });
    // Looks at the sounds played since the last expect-sound, and uses them all up whether it
    // succeeds or fails.
    runner.addCommand("expect-sound", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments NAME, got none";
        const auto& played = eng::AudioBackend::current().played();
        // A table row's file may sit in a folder ("story/1"); clips are named by their file.
        const std::string want = a[0].substr(a[0].rfind('/') == std::string::npos ? 0 : a[0].rfind('/') + 1);
        std::string seen;
        // If "a", "b" and "c" have played, expecting "a" succeeds and moves the cursor behind "c".
        // Expecting "b" next then fails unless "b" plays again, so a sound cannot satisfy two
        // checks.
        for (size_t i = gSoundCursor; i < played.size(); ++i) {
            if (played[i] == want) {
                gSoundCursor = played.size();
                return "";
            }
            seen += (seen.empty() ? "" : ", ") + played[i];
        }
        gSoundCursor = played.size();
        return "expected sound \"" + a[0] + "\" played, got " + (seen.empty() ? std::string("none") : seen);
    });
    runner.addCommand("expect-analytics", [](auto& a, auto&) -> std::string {
        if (a.size() < 2) return "expected arguments NAME COUNT, got " + std::to_string(a.size()) + " argument(s)";
        int want = 0;
        try { want = std::stoi(a[1]); } catch (...) { return "expected a count, got \"" + a[1] + "\""; }
        int got = 0;
        // Counts over all reported events and asks for the exact number, so a count of 0 checks
        // that an event was never reported.
        for (const auto& e : eng::SettingsStore::get().analytics()) got += e.name == a[0] ? 1 : 0;
        if (got == want) return "";
        return "expected analytics name \"" + a[0] + "\" reported " + a[1] + " time(s), got " + std::to_string(got);
    });
    // Changes a stored record; the game reads it at its next start (use `restart`).
    runner.addCommand("set-record", [](auto& a, const std::string& line) -> std::string {
        // The word count only shows that a value is there. The value itself is taken from the raw
        // line further down, because JSON may contain blanks.
        if (a.size() < 3) return "expected arguments KEY POINTER VALUE, got " + std::to_string(a.size()) + " argument(s)";
        auto& store = eng::SettingsStore::get();
        auto text = store.findString(a[0]);
        // A record not stored yet starts as an empty object, so its first member can be set with a
        // pointer such as "/a". Text that is there but does not parse is refused and left as it
        // is.
        OJson rec = text ? OJson::parse(*text, nullptr, false) : OJson::object();
        if (rec.is_discarded()) return "expected record \"" + a[0] + "\" to be JSON, got unreadable text";
        OJson value = OJson::parse(rest(line, 2), nullptr, false);
        if (value.is_discarded()) return "expected a JSON value, got \"" + rest(line, 2) + "\"";
        try {
            // The constructor throws on a pointer that is not empty and does not begin with "/";
            // the handler below turns that into a message.
            const OJson::json_pointer ptr(a[1]);
            // Only members that exist are changed, or one added: to an object, or at the end of
            // a list. A far index would fill the list with nulls the game cannot read.
            if (!ptr.empty()) {
                const OJson::json_pointer parent = ptr.parent_pointer();
                // Assigning through a pointer would create missing parents without a word, so a
                // misspelt path would add a new branch instead of changing the record.
                if (!rec.contains(parent)) return "set-record: expected " + a[0] + parent.to_string() + " to exist, got no such member";
                const OJson& holder = rec.at(parent);
                if (holder.is_array()) {
                    const std::string& last = ptr.back();
                    // Digits only, and fewer than 10 of them, so that stoul below can neither
                    // throw nor overflow.
                    const bool index = !last.empty() && last.find_first_not_of("0123456789") == std::string::npos && last.size() < 10;
                    // An index equal to the size adds at the end: a list of 3 takes 0 to 3. "-" is
                    // JSON Pointer's own way to name the place after the last element.
                    if (last != "-" && (!index || std::stoul(last) > holder.size()))
                        return "set-record: expected an index up to " + std::to_string(holder.size()) + " in " + a[0] +
                               parent.to_string() + ", got \"" + last + "\"";
                } else if (!holder.is_object()) {
                    // A number, text or null cannot hold members, so there is no place below it to
                    // set.
                    return "set-record: expected " + a[0] + parent.to_string() + " to be an object or a list, got " + holder.type_name();
                }
            }
            rec[ptr] = value;
        } catch (...) {
            return "expected a JSON pointer, got \"" + a[1] + "\"";
        }
        // Nothing is written before this point, so the failures above leave the stored record
        // unchanged.
        if (!store.setString(a[0], rec.dump())) return "expected the record stored, got a failed write";
        return "";
    });
    runner.addCommand("expect-record", [](auto& a, const std::string& line) -> std::string {
        if (a.size() < 3) return "expected arguments KEY POINTER VALUE, got " + std::to_string(a.size()) + " argument(s)";
        auto text = eng::SettingsStore::get().findString(a[0]);
        // Unlike set-record, which starts a new record, a check on a missing one fails.
        if (!text) return "expected a stored record \"" + a[0] + "\", got none";
        OJson rec = OJson::parse(*text, nullptr, false);
        if (rec.is_discarded()) return "expected record \"" + a[0] + "\" to be JSON, got unreadable text";
        OJson::json_pointer ptr;
        try {
            ptr = OJson::json_pointer(a[1]);
        } catch (...) {
            return "expected a JSON pointer, got \"" + a[1] + "\"";
        }
        // Asked first because `at` throws when the member does not exist.
        if (!rec.contains(ptr)) return "expected " + a[0] + a[1] + " to exist, got no such member";
        const OJson& got = rec.at(ptr);
        const std::string wantText = rest(line, 2);
        OJson want = OJson::parse(wantText, nullptr, false);
        // So 5 is compared as a number, done as the string "done", and "5" in quotes as a string.
        // A number stored as text therefore does not match the bare 5.
        if (want.is_discarded()) want = wantText;  // a bare word compares as a string
        if (got == want) return "";
        return "expected " + a[0] + a[1] + " = " + want.dump() + ", got " + got.dump();
    });
    // "record KEY JSON" on one line, as stored (or "record KEY none"), flushed before the next
    // command: the kill test's ledger learns what each wheel prize was from it.
    runner.addCommand("print-record", [](auto& a, auto&) -> std::string {
        if (a.size() != 1) return "expected argument KEY, got " + std::to_string(a.size()) + " argument(s)";
        auto text = eng::SettingsStore::get().findString(a[0]);
        // A missing record becomes JSON null and unreadable text a discarded value; both are
        // printed as "none", and the command still succeeds.
        OJson rec = text ? OJson::parse(*text, nullptr, false) : OJson();
        std::printf("record %s %s\n", a[0].c_str(), text && !rec.is_discarded() ? rec.dump().c_str() : "none");
        std::fflush(stdout);
        return "";
    });
    (void)app;
}

}  // namespace app
