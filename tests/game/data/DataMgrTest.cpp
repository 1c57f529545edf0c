/*
 * Checks the lookups DataMgr offers over its definition tables, and the reading of such tables
 * from files. The query tests parse small inline records, hand them over through setRecords and
 * then ask for roles, lines, texts and tasks. The file tests go through parseDataFile or
 * loadTable: a file that is refused as a whole leaves the target untouched, while a single
 * unreadable member costs only that member and leaves a warning in the log. The current language,
 * the log and the asset root are shared by the whole process, so the tests set, clear or restore
 * them around their use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "framework/records/DataFileCipher.h"
#include "framework/text/LanguageUtils.h"
#include "game/definitions/PavilionDefinition.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "tests/game/data/DataFixture.h"

namespace {

// Role ids are texts here, and "07" stands before "7" so that a comparison by number would find
// the wrong role. Talk 2 has five lines, indexes 0 to 4, while its end_index is 3, so the last
// line "e" can only come from the list itself and not from end_index.
const char* kMain = R"({"RoleCfgData":[
  {"id":"07","name":"零七"},
  {"id":"7","name":"七","role_talk_list":[{"talk_id":2,"end_index":3,"talk_list":[
     {"talk":"a","choose_list":[{"talk":"x","score":1,"go_to":0},{"talk":"y","score":1,"go_to":9},{"talk":"z","go_to":2}]},
     {"talk":"b"},{"talk":"c"},{"talk":"d"},{"talk":"e"}],
     "friend_talk_list":[{"id":7,"talk":"post"}]}]}]})";
// The gap between ids 2 and 5 makes row and id differ: the text with id 5 is in the third row.
const char* kTexts = R"({"TextString":[{"id":1,"zh":"简一","fz":"繁一"},{"id":2,"zh":"简二","fz":"繁二"},{"id":5,"zh":"简五","fz":"繁五"}]})";
// "t1" is the node name of task 1 and an image name of task 2, which gives the lookup by name two
// candidates.
const char* kHouse = R"({"MapTaskData":[{"id":1,"kind":2,"nodename":"t1","imgName":["x"]},{"id":2,"kind":2,"imgName":["t1"]}]})";

class DataMgrQueries : public DataFixture {
protected:
    // The base SetUp runs first because it builds the world and the settings store that the save
    // record in these tests relies on.
    void SetUp() override {
        DataFixture::SetUp();
        dm = DataMgr::Create();
        GameData g;
        TextStringData t;
        MapTaskGameData h;
        rec::Notes notes;
        ASSERT_TRUE(rec::readText(kMain, g, notes));
        ASSERT_TRUE(rec::readText(kTexts, t, notes));
        ASSERT_TRUE(rec::readText(kHouse, h, notes));
        dm->setRecords(std::move(g), std::move(t), std::move(h));
    }
    DataMgr* dm = nullptr;
};

}  // namespace

TEST_F(DataMgrQueries, RolesTalksAndLines) {
    ASSERT_NE(dm->getRoleConfig(7), nullptr);
    EXPECT_EQ(dm->getRoleConfig(7)->name, "七") << "\"07\" does not match 7";
    EXPECT_EQ(dm->getRoleConfig(8), nullptr);
    EXPECT_EQ(dm->getRoleTalkById(7, 1), nullptr);
    ASSERT_NE(dm->getRoleTalkByIndex(7, 2, 1), nullptr);
    EXPECT_EQ(dm->getRoleTalkByIndex(7, 2, 1)->talk, "b");
    EXPECT_EQ(dm->getRoleTalkByIndex(7, 2, 5), nullptr);
    EXPECT_EQ(dm->getRoleTalkLast(7, 2)->talk, "e");
    EXPECT_EQ(dm->getRoleFriendTalkByIndex(7, 2, 0)->talk, "post");
    EXPECT_EQ(dm->getResourcePath("12"), "Profile/r/12");

    struct Case { int index, choose, next; };
    const Case cases[] = {
        {0, -1, 1}, {4, -1, 5},  // no reply asked: the next index, even past the end
        {0, 0, 1},               // go_to 0: the next line
        {0, 2, 2},               // go_to inside the talk
        {0, 1, -1},              // go_to past the last line: no next line
        {0, 3, -1},              // no such reply
    };
    for (const auto& c : cases) EXPECT_EQ(dm->getRoleCurTalkNextIndex(7, 2, c.index, c.choose), c.next) << c.index << "/" << c.choose;
    // An unknown talk gives the same -1 as a jump that leads nowhere, so the result alone does not
    // tell the two apart.
    EXPECT_EQ(dm->getRoleCurTalkNextIndex(7, 9, 0, -1), -1);
}

TEST_F(DataMgrQueries, TextsTasksAndHouseUnlock) {
    fw::LanguageUtils::currentLan = "zh-Hans";
    EXPECT_EQ(TextStrUtils::GetString(1), "简一");
    // The language is looked up at each call: switching it takes effect on the next text without
    // loading the records again.
    fw::LanguageUtils::currentLan = "zh-Hant";
    EXPECT_EQ(TextStrUtils::GetString(2), "繁二");
    EXPECT_EQ(TextStrUtils::GetString(0), "");
    EXPECT_EQ(TextStrUtils::GetString(3), "") << "ids may leave gaps";
    EXPECT_EQ(TextStrUtils::GetString(5), "繁五") << "a text is found by its id, not its row";

    EXPECT_EQ(dm->GetTaskDataByName("t1")->id, 1) << "the earlier task wins";
    EXPECT_EQ(dm->GetTaskData(2)->imgName.at(0), "t1");
    EXPECT_EQ(dm->GetTaskData(3), nullptr);

    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    EXPECT_FALSE(dm->CheckCanUnlockHouse());
    // A fresh record already holds one role, as the count of two further down shows, and that one
    // alone does not unlock the house.
    save->GetUserData()->CreateRoleById(3, 1);
    EXPECT_TRUE(dm->CheckCanUnlockHouse());
    auto list = dm->GetTalkRoleList();
    ASSERT_EQ(list.size(), 2u);
    list.pop_back();
    EXPECT_EQ(save->GetUserData()->GetRoleList().size(), 2u) << "the list is a copy";
    // Taking an entry off the list leaves the record whole, but writing through an entry changes
    // the saved role itself.
    list[0]->IsGive = 1;
    EXPECT_EQ(save->GetUserData()->GetRoleList()[0].IsGive, 1) << "its entries are the record's";
}

TEST(DataFile, ParseRefusesEveryBadFileWithAReason) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    // The file is plain JSON with the ciphertext as its one member. Base64 has no quotes or
    // backslashes, so the text can be joined in without escaping.
    const std::string good = "{\"encrypted\":\"" + fw::DataFileCipher::Encrypt(kTexts, key) + "\"}";
    TextStringData t;
    std::string reason;
    ASSERT_TRUE(DataMgr::parseDataFile(good, t, reason, key)) << reason;
    EXPECT_EQ(t.TextString.at(1).fz, "繁二");

    struct Case { const char* name; std::string text; std::string key; const char* reason; };
    // Each case stops at a different stage: deciphering, parsing the outer JSON, finding the
    // member, and parsing the deciphered text. The reason has to name that stage.
    const Case cases[] = {
        {"wrong key", good, "ZYXWVUTSRQPONMLKJIHGFEDCBA987654", "wrong key"},
        {"not json", "garbage", key, "not valid JSON"},
        {"no member", "{}", key, "no \"encrypted\""},
        {"content not json", "{\"encrypted\":\"" + fw::DataFileCipher::Encrypt("{oops", key) + "\"}", key, "deciphered content"},
    };
    for (const auto& c : cases) {
        TextStringData out;
        // A row that is there beforehand reveals a partial load: the good file would bring three
        // rows, and a cleared target would have none.
        out.TextString.push_back({9, "keep", "keep"});
        std::string r;
        EXPECT_FALSE(DataMgr::parseDataFile(c.text, out, r, c.key)) << c.name;
        EXPECT_NE(r.find(c.reason), std::string::npos) << c.name << ": " << r;
        EXPECT_EQ(out.TextString.size(), 1u) << "nothing replaced on failure";
    }
}

TEST(LanguageChoice, StoredChoiceWinsThenDeviceCulture) {
    struct Case { const char* stored; const char* culture; const char* lan; };
    const Case cases[] = {
        {"", "zh-CN", "zh-Hans"}, {"", "zh-Hans-CN", "zh-Hans"}, {"", "zh-TW", "zh-Hant"},
        {"", "zh-HK", "zh-Hant"}, {"", "en-US", "zh-Hant"},     {"zh-Hans", "zh-TW", "zh-Hans"},
        {"zh-Hant", "zh-CN", "zh-Hant"}, {"fr", "zh-CN", "zh-Hans"},
    };
    // A stored choice counts only if it is one of the two known languages. "fr" is passed over, so
    // the culture zh-CN decides and gives zh-Hans; a culture that is not Chinese, such as en-US,
    // ends at zh-Hant.
    for (const auto& c : cases) EXPECT_EQ(fw::LanguageUtils::choose(c.stored, c.culture), c.lan) << c.stored << " " << c.culture;
    fw::LanguageUtils::currentLan = "zh-Hans";
    EXPECT_EQ(fw::LanguageUtils::GetLanguageConfig(), "Jsons");
    fw::LanguageUtils::currentLan = "zh-Hant";
    EXPECT_EQ(fw::LanguageUtils::GetLanguageConfig(), "Jsons2");
}

// A member of a definition file that cannot be read keeps its default, and the warning says in
// which file and which field, so that the content writer can find it.
TEST(DataFile, AMemberThatKeptItsDefaultIsWarnedOfByFileAndField) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string text = R"({"MapTaskData":[{"id":1,"kind":2},{"id":2,"kind":"two","AMOUNT":1e300}]})";
    const std::string file = "{\"encrypted\":\"" + fw::DataFileCipher::Encrypt(text, key) + "\"}";
    MapTaskGameData h;
    std::string reason;
    eng::Log::clear();
    // Unreadable members do not make the call fail, so a caller that looks only at the result
    // learns nothing of them; the log is where they show.
    ASSERT_TRUE(DataMgr::parseDataFile(file, h, reason, key, "Jsons_zh/House.json")) << reason;
    ASSERT_EQ(h.MapTaskData.size(), 2u);
    EXPECT_EQ(h.MapTaskData[1].kind, 0);
    EXPECT_TRUE(eng::Log::contains("Data file Jsons_zh/House.json, field MapTaskData[1].kind: expected"));
    EXPECT_TRUE(eng::Log::contains("Data file Jsons_zh/House.json, field MapTaskData[1].AMOUNT: "));
    EXPECT_FALSE(eng::Log::contains("field MapTaskData[0]")) << "the sound entry is not warned of";
}

TEST(DefinitionFile, AMemberThatKeptItsDefaultIsWarnedOfByFileAndField) {
    const std::string before = eng::AssetStore::get().root();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "palace-definition-test";
    std::filesystem::create_directories(root / eng::AssetStore::kBundlePath / "DataAssets");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before loadTable reads it.
    std::ofstream(root / eng::AssetStore::kBundlePath / "DataAssets" / "PavilionDefinition.json")
        << R"({"PavilionObjects": [{"id": 1, "type": 2, "num": 30}, {"id": 2, "type": 2, "num": "thirty"}]})";
    eng::AssetStore::get().setRoot(root.string());
    eng::Log::clear();
    const PavilionDefinition table = definitions::loadTable<PavilionDefinition>("PavilionDefinition");
    // The old root goes back before the checks, since a failing ASSERT returns at once and would
    // leave later tests pointing at a deleted directory. The table was returned by value and does
    // not need its file any more.
    eng::AssetStore::get().setRoot(before);
    std::filesystem::remove_all(root);
    ASSERT_EQ(table.PavilionObjects.size(), 2u);
    EXPECT_EQ(table.PavilionObjects[1].num, 0);
    EXPECT_TRUE(eng::Log::contains(
        "Definition file Assets/Bundles/DataAssets/PavilionDefinition.json, field PavilionObjects[1].num: expected"));
}
