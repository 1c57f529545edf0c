// The game's Traditional Chinese: the story's words that Taiwan-standard conversion alone gets
// wrong come out right through the phrase table the build converts with, the words around them
// keep the standard conversion, and the scenarios' script check accepts what the build makes.
#include <gtest/gtest.h>

#include <opencc/opencc.h>

#include <string>

#include "app/commands/ScriptCommands.h"

namespace {

const std::string kConfig = PALACE_SOURCE_DIR "/content/opencc/s2tw-palace.json";

class TraditionalPhrasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _cc = opencc_open(kConfig.c_str());
        ASSERT_NE(_cc, reinterpret_cast<opencc_t>(-1)) << kConfig << ": " << opencc_error();
    }
    void TearDown() override {
        if (_cc != reinterpret_cast<opencc_t>(-1)) opencc_close(_cc);
    }
    std::string convert(const std::string& s) const {
        char* out = opencc_convert_utf8(_cc, s.data(), s.size());
        std::string r = out ? out : "";
        opencc_convert_utf8_free(out);
        return r;
    }
    opencc_t _cc = reinterpret_cast<opencc_t>(-1);
};

struct Case {
    const char* simplified;
    const char* traditional;
};

// Lines as the story has them, each holding a word the standard conversion gets wrong.
constexpr Case kStory[] = {
    {"说中宫之位空懸太久，该立后了。", "說中宮之位空懸太久，該立后了。"},
    {"姐姐是不是在躲立后的事？", "姐姐是不是在躲立后的事？"},
    {"皇帝问哀家，立谁为后。", "皇帝問哀家，立誰為后。"},
    {"位同副后，离凤座只差一步之遥。", "位同副后，離鳳座只差一步之遙。"},
    {"我去求皇上准你省亲。", "我去求皇上准你省親。"},
    {"请皇上准沈太医的父亲回京。", "請皇上准沈太醫的父親回京。"},
    {"好。朕准了。", "好。朕准了。"},
    {"哼。这茶话会里就没个敢说话的？", "哼。這茶話會裡就沒個敢說話的？"},
    {"我不喝，谁知道里头放了什么。", "我不喝，誰知道裡頭放了什麼。"},
    {"我要的就是只说药的太医。", "我要的就是只說藥的太醫。"},
    {"委屈死了！她凶得像只老虎。", "委屈死了！她兇得像隻老虎。"},
    {"方子里该用制过的半夏。", "方子裡該用製過的半夏。"},
    {"檀香、素面", "檀香、素麵"},
    {"针，扎在心口。", "針，扎在心口。"},
    {"平日谁也不轻易夸人。", "平日誰也不輕易誇人。"},
    {"臣不负所托。", "臣不負所託。"},
    {"妹妹真是礼数周全。", "妹妹真是禮數周全。"},
    {"点赞成功，获得金币奖励", "點讚成功，獲得金幣獎勵"},
    {"娘娘的消息，怎么比我自己还清楚？", "娘娘的消息，怎麼比我自己還清楚？"},
    {"娘娘消息真灵通。", "娘娘消息真靈通。"},
    {"后来成了六宫消息传得最快的地方。", "後來成了六宮消息傳得最快的地方。"},
    {"你拿着账本去，每一钱都有账。", "你拿著帳本去，每一錢都有帳。"},
    {"小皇子的奶娘，家里的爹娘，病着的老娘，她娘的药钱，你娘的药钱。",
     "小皇子的奶娘，家裡的爹娘，病著的老娘，她娘的藥錢，你娘的藥錢。"},
    {"太后吃斋念佛多年。", "太后吃齋念佛多年。"},
    {"为你的宫殿添置新家具", "為你的宮殿添置新家具"},
    {"快速点击，揭开画像", "快速點擊，揭開畫像"},
    {"奴婢这几夜没敢合眼。", "奴婢這幾夜沒敢合眼。"},
    {"郎中说，娘的眼睛还能治好一半。", "郎中說，娘的眼睛還能治好一半。"},
};

// Words the table must leave to the standard conversion.
constexpr Case kStandard[] = {
    {"往后的日子，后来", "往後的日子，後來"},
    {"皇后娘娘，太后", "皇后娘娘，太后"},
    {"发消息", "發訊息"},
    {"穿上准显眼", "穿上準顯眼"},
    {"家父在乡里种过桃树", "家父在鄉里種過桃樹"},
    {"添一只花瓶", "添一隻花瓶"},
};

TEST_F(TraditionalPhrasesTest, StoryWordsComeOutRight) {
    for (const Case& c : kStory) EXPECT_EQ(convert(c.simplified), c.traditional) << c.simplified;
}

TEST_F(TraditionalPhrasesTest, OtherWordsKeepTheStandardConversion) {
    for (const Case& c : kStandard) EXPECT_EQ(convert(c.simplified), c.traditional) << c.simplified;
}

TEST_F(TraditionalPhrasesTest, ScriptCheckAcceptsWhatTheBuildMakes) {
    std::string error;
    auto check = app::ScriptCheck::open("zh-TW", error);
    ASSERT_TRUE(check) << error;
    for (const Case& c : kStory) {
        std::string converted;
        EXPECT_TRUE(check->accepts(c.traditional, converted)) << c.traditional << " -> " << converted;
        if (std::string(c.simplified) != c.traditional) {
            EXPECT_FALSE(check->accepts(c.simplified, converted)) << c.simplified;
        }
    }
}

}  // namespace
