// Every kind of damaged input the game meets, one row each: a damaged or foreign store, damaged
// and hostile records (wrong types, numbers out of range, huge texts and lists), valid markers
// that are no damage, broken data files, a template too deep to build, scenario lines that cannot
// be honoured, and a tool fed a file too deep to read. Each row runs the real game (or tool) on
// a fresh folder and says the exit status, a message it must give, and what must remain stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/prefs/SettingsStore.h"
#include "framework/records/DataFileCipher.h"
#include "tests/engine/audio/TestSound.h"
#include "tests/tools/RunCommand.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuild = PALACE_BUILD_DIR;

// A missing file reads as an empty string. The rows rely on this: one that makes no store has an
// empty "before", and a run that leaves no log adds nothing to the output.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Balanced brackets, so the text is valid JSON and only its depth can be refused: nested(2) is
// "[[]]".
std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// One case's folder: a data folder, and the built assets as links, of which a case may replace a file.
struct Case {
    testfx::TempDir dir;
    fs::path data() const { return dir.path / "data"; }
    fs::path assets() const { return dir.path / "assets"; }
    fs::path store() const { return data() / eng::SettingsStore::kFileName; }

    // The assets are linked, not copied, so each row gets a whole tree of its own cheaply. The
    // iterator names a folder before what it holds, so a subfolder exists by the time its links
    // are made.
    Case() {
        fs::create_directories(data());
        const fs::path from = fs::path(kBuild) / "assets";
        for (const auto& e : fs::recursive_directory_iterator(from)) {
            const fs::path to = assets() / fs::relative(e.path(), from);
            if (e.is_directory()) fs::create_directories(to);
            else fs::create_symlink(e.path(), to);
        }
    }
    void replaceAsset(const std::string& rel, const std::string& text) {
        // The link has to go first: writing through it would change the built file itself, and
        // with it the assets of every later row.
        fs::remove(assets() / rel);
        testfx::writeFile(assets() / rel, text);
    }
    // A store the game made, holding `key` = `value` as SQL writes it (text, number or bytes).
    void storeRaw(const std::string& key, const std::string& sqlValue) {
        {
            // Opening the store through the game's own class makes the settings table that the
            // INSERT below needs. The inner block closes it again before a second connection opens
            // the same file.
            eng::SettingsStore s;
            ASSERT_TRUE(s.open(data().string())) << s.lastError();
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
        // sqlValue goes in as an SQL expression, which lets a row choose the stored type: 123456
        // is stored as a number and x'7b00ff' as three bytes. A text value would have to bring its
        // own quotes.
        const std::string sql = "INSERT OR REPLACE INTO settings(key, value) VALUES('" + key + "', " + sqlValue + ")";
        // EXPECT rather than ASSERT, so that a failed statement still reaches sqlite3_close.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    void storeText(const std::string& key, const std::string& text) {
        eng::SettingsStore s;
        ASSERT_TRUE(s.open(data().string())) << s.lastError();
        ASSERT_TRUE(s.setString(key, text));
    }
    // Plays `script` headless; the output and error output, with the log file, go to `out`.
    int play(const std::string& script, std::string& out) const {
        // The script is named relative to the folder the command changes into, which is why the
        // expected messages can begin with plain "case.scenario:2:". XDG_STATE_HOME brings the log
        // into the case's folder too, so a run reads no log but its own. A game that hangs is
        // stopped after 120 seconds, and its status then fails the row.
        testfx::writeFile(dir.path / "case.scenario", script);
        const int status = tooltest::runCommand("cd " + dir.path.string() + " && XDG_STATE_HOME=" + (dir.path / "state").string() +
                                                    " timeout 120 " + kBuild + "/palace --lang zh-CN --assets " + assets().string() +
                                                    " --data-dir " + data().string() + " --script case.scenario",
                                                out);
        // The log is joined to the output, so a row's message may turn up in either one.
        out += readBytes(dir.path / "state/palace/palace.log");
        return status;
    }
};

// The first key of the store that starts with `prefix`, read as the game reads it.
std::optional<std::string> keyWithPrefix(const fs::path& dataDir, const std::string& prefix) {
    eng::SettingsStore s;
    if (!s.open(dataDir.string())) return std::nullopt;
    // rfind with position 0 tests only the start of the key. The backup's name ends in a time the
    // test cannot know, so it has to be looked up by its prefix.
    for (const auto& k : s.keys())
        if (k.rfind(prefix, 0) == 0) return k;
    return std::nullopt;
}

// In the table, status 0 is a script played to its end, 1 a scenario line refused, and 2 a game
// stopped by its store or a data file. A null damage leaves the folder fresh. A null remains asks
// for no check of its own, but with status 2 the loop then checks that no player record was
// written.
struct Row {
    const char* what;
    std::function<void(Case&)> damage;   // spoils the folder before the run
    const char* script;                  // the scenario played
    int status;                          // its exit status
    const char* says;                    // a message the output or the log holds
    std::function<void(const Case&, const std::string& before)> remains;  // what must be stored after
};

// The store as it was before the run, byte for byte, with no journal file made beside it.
void untouched(const Case& c, const std::string& before) {
    EXPECT_EQ(readBytes(c.store()), before) << "the store was changed";
    EXPECT_FALSE(fs::exists(c.data() / "settings.db-wal")) << "a journal was made beside a file that is not ours";
}

// A damaged record is kept under "KEY.damaged.<seconds>" with its original value.
std::function<void(const Case&, const std::string&)> keptAside(std::string key, std::function<bool(eng::SettingsStore&, const std::string&)> original) {
    // The key and the predicate are captured by value, since the check runs from the table long
    // after this function has returned. The predicate is handed the backup's full key, not the
    // record's, so it looks at the copy and not at the repaired record.
    return [key, original](const Case& c, const std::string&) {
        auto backup = keyWithPrefix(c.data(), key + ".damaged.");
        ASSERT_TRUE(backup) << "no damaged copy of " << key;
        eng::SettingsStore s;
        ASSERT_TRUE(s.open(c.data().string()));
        EXPECT_TRUE(original(s, *backup)) << key << " was not kept as it was";
    };
}

void zeroedPage(Case& c) {
    {
        eng::SettingsStore s;
        ASSERT_TRUE(s.open(c.data().string()));
        // Forty values of 20,000 bytes make about 800,000 bytes, well over the three 64 KiB blocks
        // asserted below, so the blanked range falls inside the file with data after it.
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(s.setString("k" + std::to_string(i), std::string(20000, 'a' + i % 26)));
        ASSERT_TRUE(s.flush());
    }
    // The damage must lie in the main file alone: a journal left here could supply the lost pages
    // again, and untouched fails if it finds one after the run.
    fs::remove(c.data() / "settings.db-wal");
    fs::remove(c.data() / "settings.db-shm");
    std::string bytes = readBytes(c.store());
    ASSERT_GT(bytes.size(), 3u * 65536);
    // Bytes 65536 to 131071 are blanked. The first block stays, and with it SQLite's header, so
    // the file still begins like a sound database and the damage shows only further in. Whatever
    // page size the file uses, up to SQLite's largest of 65536, at least one whole page is lost.
    std::fill(bytes.begin() + 65536, bytes.begin() + 2 * 65536, '\0');
    testfx::writeFile(c.store(), bytes);
}

// A sound SQLite file whose table has the game's name but the columns id and name instead of key
// and value. The table's name alone must not make the game take the file for its own.
void foreignStore(Case& c) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(c.store().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO settings VALUES (1, 'mine');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// Every member has a type that can be read, but the values break the rules. The row expects gold
// -5 to become 0, not the default 40, and of the two maps marked as equipped the second to lose
// its mark.
const char* const kHostile = R"({"gold":-5,"coinNum":-3,"RoleList":[{"RoleId":-4,"CurTalkId":1,"TalkList":[]}],)"
                             R"("mapData":{"1":{"isEquip":true,"isGet":true},"2":{"isEquip":true,"isGet":true}}})";

// 1e300 is valid JSON but no integer, so gold falls back to its default of 40, while coinNum
// beside it must keep its 9: one bad member does not cost the whole record.
const char* const kHugeGold = R"({"gold":1e300,"coinNum":9})";
const char* const kOutOfRange = R"({"gold":50,"playerLevel":-3,"RoleList":[{"RoleId":1,"CurTalkId":1,"TalkList":[{"TalkId":1,)"
                                R"("TalkRecord":[{"Index":0,"Choose":-1},{"Index":99999,"Choose":77}]}]}],"FriendArray":[1]})";
const char* const kLottery = R"({"count":-5,"count2":2147483647})";
// The 100 in FriendArray is the separator, not a contact, and must still be at index 1 after the
// run. A repair that dropped unknown contacts without allowing for it would fail this row.
const char* const kSeparator = R"({"gold":50,"RoleList":[{"RoleId":1,"CurTalkId":1,"TalkList":[{"TalkId":1,)"
                               R"("TalkRecord":[{"Index":0,"Choose":-1}]}]}],"FriendArray":[1,100]})";

// 20u << 20 is 20,971,520 digits, the very size the expected message names, so the two must change
// together. The text is built once and shared by the row that stores it and the check that
// compares the backup.
const std::string& hugeText() {
    static const std::string t = "{\"gold\":\"" + std::string(20u << 20, '7') + "\",\"coinNum\":9}";
    return t;
}

// 20,000 posts of the first character's first talk (the repair keeps one).
const std::string& manyPosts() {
    static const std::string t = [] {
        std::string p;
        for (int i = 0; i < 20000; ++i) p += std::string(i ? "," : "") + R"({"RoleId":1,"Talk_id":1})";
        return R"({"gold":50,"RoleList":[{"RoleId":1,"CurTalkId":1,"TalkList":[{"TalkId":1,"TalkRecord":[{"Index":0,"Choose":-1}]}]}],)"
               R"("friendData":{"FriendList":[)" + p + "]}}";
    }();
    return t;
}

}  // namespace

TEST(DamagedInput, EachDamagedInputGivesItsStatusItsMessageAndKeepsWhatIsStored) {
    // The rows' lambdas hold this text by reference, so it has to outlive the loop that runs them.
    // The same text serves as a plain record and, enciphered, as the story file.
    const std::string deepContent = "{\"RoleCfgData\":" + nested(100000) + "}";
    const Row rows[] = {
        // The store.
        {"a store with a zeroed page", zeroedPage, "settle\n", 2, "the file is damaged or not a settings store", untouched},
        {"another program's SQLite file", foreignStore, "settle\n", 2, "its table \"settings\" has another shape", untouched},
        {"a text file where the store belongs", [](Case& c) { testfx::writeFile(c.store(), "my notes, not a database\n"); },
         "settle\n", 2, "the file is damaged or not a settings store", untouched},
        // Records.
        {"the player record stored as a number", [](Case& c) { c.storeRaw("UserData", "123456"); },
         "settle\nexpect-invariants\n", 0, "Save record UserData is damaged (the stored value is not text)",
         keptAside("UserData", [](eng::SettingsStore& s, const std::string& k) { return s.findInt(k) == 123456; })},
        {"the wheel record stored as bytes", [](Case& c) { c.storeRaw("LotteryData", "x'7b00ff'"); },
         "settle\nexpect-invariants\n", 0, "Save record LotteryData is damaged",
         keptAside("LotteryData", [](eng::SettingsStore& s, const std::string& k) { return s.hasKey(k) && !s.findString(k); })},
        {"the player record cut short", [](Case& c) { c.storeText("UserData", R"({"gold":120,"RoleList":[{"Ro)"); },
         "settle\nexpect-invariants\n", 0, "Save record UserData is damaged",
         keptAside("UserData", [](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == R"({"gold":120,"RoleList":[{"Ro)"; })},
        {"the player record nested 100,000 deep", [&](Case& c) { c.storeText("UserData", deepContent); },
         "settle\nexpect-invariants\n", 0, "Save record UserData is damaged",
         keptAside("UserData", [&](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == deepContent; })},
        {"a hostile player record", [](Case& c) { c.storeText("UserData", kHostile); },
         "settle\nexpect-invariants\nexpect-record UserData /gold 0\nexpect-record UserData /mapData/2/isEquip false\n", 0,
         "Save record UserData repaired",
         keptAside("UserData", [](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == kHostile; })},
        // Members of the wrong type or beyond their range: the original kept byte for byte, the
        // player told, the record loaded with the member's default and whole.
        {"gold 1e300", [](Case& c) { c.storeText("UserData", kHugeGold); },
         "settle\nexpect-text Toast/tipsParent/tip/label 存档有损坏之处，已修复，原存档另行保留\nexpect-invariants\nexpect-record UserData /gold 40\n"
         "expect-record UserData /coinNum 9\n",
         0, "UserData repaired ($.gold: expected an integer, found number 1e+300; default kept)",
         keptAside("UserData", [](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == kHugeGold; })},
        {"a 20 MB text where the gold is", [](Case& c) { c.storeText("UserData", hugeText()); },
         "settle\nexpect-invariants\nexpect-record UserData /gold 40\n", 0,
         "$.gold: expected an integer, found string a text of 20971520 bytes",
         keptAside("UserData", [](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == hugeText(); })},
        {"lines and ranks the story does not have", [](Case& c) { c.storeText("UserData", kOutOfRange); },
         "settle\nexpect-invariants\nexpect-record UserData /playerLevel 1\nrestart\nsettle\nexpect-invariants\n",
         0, "role 1 talk 1 line 99999 is not in the talk",
         keptAside("UserData", [](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == kOutOfRange; })},
        {"20,000 circle posts", [](Case& c) { c.storeText("UserData", manyPosts()); },
         "settle\nopen PalaceCircle\nsettle\nexpect-view PalaceCircle\nexpect-invariants\n", 0, "listed twice, second removed",
         [](const Case& c, const std::string& before) {
             // Two results are checked: the backup must still hold all 20,000 posts, while the
             // live record must have shrunk. The bound of 200 leaves room for posts the game adds
             // itself, yet is far below what was stored.
             keptAside("UserData", [](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == manyPosts(); })(c, before);
             eng::SettingsStore s;
             ASSERT_TRUE(s.open(c.data().string()));
             const auto j = nlohmann::json::parse(s.findString("UserData").value_or("{}"));
             EXPECT_LT(j["friendData"]["FriendList"].size(), 200u) << "one post per talk";
         }},
        {"the wheels' counts and the cases' keys out of range", [](Case& c) {
             // Two records are spoiled in one run. The row's message is about CaseData and its
             // backup check about LotteryData, so both repairs are seen.
             c.storeText("LotteryData", kLottery);
             c.storeText("CaseData", R"({"lvRecord":{"1":true,"-1":true,"abc":true,"":true}})");
         },
         "settle\nexpect-invariants\nexpect-record LotteryData /count 0\n", 0, "Save record CaseData repaired",
         keptAside("LotteryData", [](eng::SettingsStore& s, const std::string& k) { return s.findString(k) == kLottery; })},
        {"the contact list's separator, which is no damage", [](Case& c) { c.storeText("UserData", kSeparator); },
         "settle\nexpect-invariants\nexpect-record UserData /FriendArray/1 100\n", 0, "random seed",
         [](const Case& c, const std::string&) {
             EXPECT_FALSE(keyWithPrefix(c.data(), "UserData.damaged.")) << "valid data was taken for damage";
         }},
        {"a stored value that is not UTF-8, dumped", [](Case& c) { c.storeText("Palace.note", "caf\xC3(\xFF"); },
         "settle\ndump dump.json\nexpect-invariants\n", 0, "random seed",
         [](const Case& c, const std::string&) {
             eng::SettingsStore s;
             ASSERT_TRUE(s.open(c.data().string()));
             // C3 opens a two-byte character that "(" cannot finish, and FF never occurs in UTF-8.
             // The stored bytes must stay as they are; only the dump, which is JSON and has to be
             // valid text, carries the replacement character.
             EXPECT_EQ(s.findString("Palace.note"), "caf\xC3(\xFF");
             EXPECT_NE(readBytes(c.dir.path / "dump.json").find("\xEF\xBF\xBD"), std::string::npos) << "written as U+FFFD";
         }},
        // Data files: the game stops naming the file, and writes no record.
        {"the story file missing", [](Case& c) { fs::remove(c.assets() / "Assets/Bundles/Jsons/Main.json"); }, "settle\n", 2,
         "Jsons/Main.json", nullptr},
        {"the story file not enciphered", [](Case& c) { c.replaceAsset("Assets/Bundles/Jsons/Main.json", R"({"RoleCfgData":[]})"); },
         "settle\n", 2, "Jsons/Main.json", nullptr},
        {"the story file nested 100,000 deep inside its cipher",
         [&](Case& c) {
             // Enciphered with the build's own key, the text can be deciphered, so the run gets as
             // far as the depth limit. Stored plain, it would be refused like the row above, for
             // not being enciphered.
             c.replaceAsset("Assets/Bundles/Jsons/Main.json",
                            "{\"encrypted\":\"" + fw::DataFileCipher::EncryptForBuild(deepContent, fw::DataFileCipher::buildKey()) + "\"}");
         },
         "settle\n", 2, "nested deeper than 100 levels", nullptr},
        // A template too deep to build: the view does not open, the game goes on.
        {"a popup template nested 20,000 deep",
         [](Case& c) {
             std::string t = "{\"name\":\"GoldTips\",\"components\":[{\"type\":\"GoldTips\"}]";
             // Each level opened here is closed by one "}]" below, and the last "}" closes the
             // root. The template is therefore well formed, and its depth is all that is wrong
             // with it.
             for (int i = 0; i < 20000; ++i) t += ",\"children\":[{\"name\":\"n\"";
             for (int i = 0; i < 20000; ++i) t += "}]";
             c.replaceAsset("Assets/Bundles/Templates/GoldTips.json", t + "}");
         },
         "settle\nopen GoldTips\nsettle\nexpect-no-view GoldTips\nexpect-invariants\n", 0, "Could not open view 13: its template did not load",
         nullptr},
        // Scenario lines that cannot be honoured: refused naming the command, nothing changed.
        {"a wait that never ends", nullptr, "settle\nwait inf\n", 1, "case.scenario:2: wait: expected a number of seconds", nullptr},
        {"a screenshot into a folder far away", nullptr, "settle\nshot /tmp/palace-damaged-no-folder/x/a.png\n", 1,
         "case.scenario:2: shot: expected an existing folder",
         [](const Case&, const std::string&) { EXPECT_FALSE(fs::exists("/tmp/palace-damaged-no-folder")); }},
        {"a record member far past the list", nullptr, "settle\nset-record UserData /RoleList/999/x 1\n", 1,
         "set-record: expected UserData/RoleList/999 to exist",
         [](const Case& c, const std::string&) {
             eng::SettingsStore s;
             ASSERT_TRUE(s.open(c.data().string()));
             const auto text = s.findString("UserData");
             ASSERT_TRUE(text);
             // Indexing a JSON list past its end through nlohmann's operator[] fills the gap with
             // nulls, so a single null in the record would show that the refused command had
             // already changed it.
             EXPECT_EQ(text->find("null"), std::string::npos) << "the list was filled with nulls: " << *text;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Case c;
        if (row.damage) row.damage(c);
        // An ASSERT inside a damage function leaves only that function, so the loop has to look
        // for the failure itself. Going on would run the game on a folder that was never spoiled
        // as the row says.
        if (HasFatalFailure()) return;
        // Read after the damage and before the run, so untouched compares with the spoiled store,
        // not with a fresh one.
        const std::string before = readBytes(c.store());
        std::string out;
        EXPECT_EQ(c.play(row.script, out), row.status) << out.substr(0, 4000);
        EXPECT_NE(out.find(row.says), std::string::npos) << "expected \"" << row.says << "\" in:\n" << out.substr(0, 4000);
        if (row.remains) row.remains(c, before);
        // This covers the data file rows. Rows with a damaged store also end with 2 but bring
        // their own check, and must not come here, since opening such a store is just what fails.
        if (row.status == 2 && !row.remains) {
            eng::SettingsStore s;
            ASSERT_TRUE(s.open(c.data().string()));
            EXPECT_FALSE(s.hasKey("UserData")) << "a record was written by a game that stopped";
        }
    }
}

// palace-pack refuses a file too deep to read, with a message, instead of crashing.
TEST(DamagedInput, ThePackToolRefusesAFileNested100000Deep) {
    testfx::TempDir dir;
    testfx::writeFile(dir.path / "deep.json", "{\"RoleCfgData\":" + nested(100000) + "}");
    std::string out;
    const int status = tooltest::runCommand(kBuild + "/palace-pack encrypt -o " + (dir.path / "out.json").string() + " " +
                                                (dir.path / "deep.json").string(),
                                            out);
    // Status 1 is an orderly refusal; a crash from running out of stack would give another. The
    // last check makes sure that no output file is left for a later step to pick up.
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("nested deeper than 100 levels"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir.path / "out.json"));
}
