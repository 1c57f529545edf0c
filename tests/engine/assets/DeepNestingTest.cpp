// Files nested far deeper than any of the game's: refused or cut with a message, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "framework/records/RecordFields.h"
#include "tests/engine/audio/TestSound.h"
#include "tests/tools/RunCommand.h"

namespace {

// Wraps one leaf in `depth` nodes that each hold a single child. A depth of 1 gives
// {"name":"n","children":[{"name":"leaf"}]}, so each step adds two bracket levels, an object and
// an array.
std::string nestedChildren(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "{\"name\":\"n\",\"children\":[";
    s += "{\"name\":\"leaf\"}";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
}

struct Shallow {
    int gold = 0;
    PALACE_RECORD_FIELDS(Shallow, gold)
};

}  // namespace

TEST(DeepNesting, DepthCountsBracketsOutsideStringsOnly) {
    EXPECT_TRUE(eng::jsonDepthWithin("[[1]]", 2));
    EXPECT_FALSE(eng::jsonDepthWithin("[[[1]]]", 2));
    // The escaped quote doesn't end the string, so the four braces after it are still text and
    // only the outer object counts: depth 1.
    EXPECT_TRUE(eng::jsonDepthWithin(R"({"a":"[[[[\"{{{{"})", 1));
    std::string why;
    // The 200 brackets are never closed, so the refusal comes from depth alone, and the message
    // names the limit, not the depth found.
    EXPECT_FALSE(eng::jsonDepthWithin(std::string(200, '['), 100, &why));
    EXPECT_EQ(why, "nested deeper than 100 levels");
}

TEST(DeepNesting, TemplateNestedTwentyThousandDeepBuildsItsTopAndSaysWhereItStopped) {
    // The log is shared by the whole run; clearing it means the line found below came from this
    // load.
    eng::Log::clear();
    eng::Node* parent = eng::Node::create("UIRoot");
    eng::TemplateAsset t;
    t.address = "Assets/Bundles/Templates/Deep.json";
    t.json = eng::Json::parse(nestedChildren(20000));
    eng::Node* root = eng::TemplateLoader::instantiate(t, parent);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(eng::Log::contains("children nested deeper than"));
    eng::World::get().clear();
}

TEST(DeepNesting, RecordTextNestedTooDeepIsNotARecord) {
    Shallow s;
    rec::Notes notes;
    std::string error;
    // The brackets balance and "gold" is a good value, so depth is the one reason left to refuse
    // the text.
    EXPECT_FALSE(rec::readText("{\"gold\":1,\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}", s, notes, &error));
    EXPECT_EQ(error, "not a record: nested deeper than 100 levels");
}

TEST(DeepNesting, PackRefusesDeepJsonWithAMessage) {
    testfx::TempDir dir;
    testfx::writeFile(dir.path / "deep.json", std::string(100000, '[') + std::string(100000, ']'));
    std::string out;
    // The exit code must be exactly 1, with the tool's output kept in `out` for the message check
    // below.
    EXPECT_EQ(tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/palace-pack encrypt " + (dir.path / "deep.json").string() +
                                       " -o " + (dir.path / "out.json").string(),
                                   out),
              1)
        << out;
    EXPECT_NE(out.find("deep.json: nested deeper than 100 levels"), std::string::npos) << out;
}
