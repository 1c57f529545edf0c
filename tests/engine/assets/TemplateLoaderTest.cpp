/*
 * Loads small JSON templates through TemplateLoader and checks the node tree, the components and
 * the log lines that come out. The fixture sets up a 750 x 1334 parent and an empty log, make()
 * parses a text and instantiates it under that parent, and ProbeView keeps what the loader handed
 * it for the test to read back. Faults are judged from both sides: the message must be in the log,
 * and the rest of the template must still have loaded. The log, the world and the component
 * registry are shared by the whole process, so the log and the world are cleared around each
 * fixture test, while ProbeView is registered once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Canvas.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// A view-like component that records what the loader gave it.
class ProbeView : public Component {
public:
    // The fallback for speed is -1 while the member starts at 0, so a test can tell a missing or
    // refused value (-1) from a readProps that never ran (0).
    void readProps(const Props& p) override {
        speed = p.getFloat("speed", -1);
        label = p.getString("label");
        icon = p.getSprite("iconSprite");
        // Read last, so the three values above are already set when this throws; the loader has to
        // catch it.
        if (p.has("explode")) (void)p.json()["explode"].get<int>();  // throws on a text
    }
    // The table is static, so it is built once and the pointer handed out stays valid. It ties
    // template field names to members; "hint" alone may be left out without a report.
    const FieldTable* fields() const override {
        static const Fields<ProbeView> table{
            {"title", &ProbeView::title},
            {"self", &ProbeView::self},
            {"items", &ProbeView::items},
            {"hint", &ProbeView::hint, FieldTable::Need::Optional},
        };
        return &table;
    }
    // Looks at the bindings on the first call only, so fields bound after showing could not make
    // boundBeforeShown true. One bound field is enough.
    void onShown() override {
        if (!shown) boundBeforeShown = title.get() || self.get() || !items.empty();
        shown = true;
    }
    float speed = 0;
    std::string label;
    SpritePtr icon;
    Weak<Node> self, hint;
    Weak<Text> title;  // the Text on the node the template names
    std::vector<Weak<Node>> items;
    bool shown = false, boundBeforeShown = false;
};

// Counts only lines that start with "Template ", the prefix of the loader's fault messages; other
// log lines don't disturb the tests' exact counts.
int errorLines() {
    return static_cast<int>(std::count_if(Log::lines().begin(), Log::lines().end(),
                                          [](const std::string& l) { return l.find("Template ") == 0; }));
}

class TemplateLoaderTest : public ::testing::Test {
protected:
    // Clearing the log first lets errorLines() count this test's faults alone. The parent gets a
    // real size because stretched roots take theirs from it.
    void SetUp() override {
        Log::clear();
        // The registry takes a name once per process; every test of the run shares it.
        static const bool registered = (ComponentRegistry::get().registerType<ProbeView>("ProbeView"), true);
        (void)registered;
        parent = Node::create("UIRoot");
        parent->sizeDelta = {750, 1334};
    }
    void TearDown() override { World::get().clear(); }
    // Replaces only the address and the JSON of `t`, so a test that needs sprites must put them in
    // t.sprites before calling. Returns null when the top of the JSON is not a node.
    Node* make(const char* json) {
        t.address = "Assets/Bundles/Templates/Test.json";
        t.json = Json::parse(json);
        return TemplateLoader::instantiate(t, parent);
    }
    TemplateAsset t;
    Node* parent = nullptr;
};

TEST_F(TemplateLoaderTest, BuildsTheTreeWithRectValues) {
    Node* root = make(R"({
      "name": "ChatView", "stretch": true,
      "children": [
        {"name": "Panel", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "pos": [10, 20],
         "size": [600, 400], "scale": 0.5, "rotation": 90,
         "children": [{"name": "Fill", "stretch": true, "size": [-20, -20]}]},
        {"name": "Hidden", "active": false, "scale": [2, 3]}
      ]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent(), parent);
    // With "stretch" and no "size", the root fills its parent exactly.
    EXPECT_EQ(root->size(), Vec2(750, 1334));
    ASSERT_EQ(root->childCount(), 2);
    Node* panel = root->find("Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->anchorMin, Vec2(0.5f, 0));
    EXPECT_EQ(panel->pivot, Vec2(0.5f, 0));
    EXPECT_EQ(panel->anchoredPosition, Vec2(10, 20));
    EXPECT_EQ(panel->size(), Vec2(600, 400));
    // A single number scales all three axes; the pair given for "Hidden" further down sets x and y
    // and leaves z at 1.
    EXPECT_EQ(panel->localScale, (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(panel->rotationZ, 90);
    // Bottom-centre anchor of a 750 x 1334 root whose pivot is its centre: (0, -667) + pos.
    EXPECT_EQ(panel->localPosition(), Vec2(10, -667 + 20));
    Node* fill = root->find("Panel/Fill");
    ASSERT_TRUE(fill);
    // For a stretched node "size" is added to the parent's size: 600 - 20 = 580 and 400 - 20 =
    // 380. The panel's own scale of 0.5 does not enter into it.
    EXPECT_EQ(fill->size(), Vec2(580, 380));
    Node* hidden = root->child(1);
    EXPECT_EQ(hidden->name(), "Hidden");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->localScale, (Vec3{2, 3, 1}));
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(TemplateLoaderTest, CreatesComponentsByTypeAndBindsFieldsBeforeShowing) {
    auto sprite = std::make_shared<Sprite>();
    // The key must match the text in "iconSprite" exactly; the view then holds this same sprite
    // object.
    t.sprites["Images/Role/1.png"] = sprite;
    Node* root = make(R"({
      "name": "Card",
      "components": [
        {"type": "Canvas", "sortOrder": 60, "overrideSorting": true},
        {"type": "ProbeView", "speed": 2.5, "label": "皇后", "iconSprite": "Images/Role/1.png",
         "fields": {"title": "Top/Title", "self": "", "items": ["Top", "Top/Title"]}}
      ],
      "children": [{"name": "Top", "children": [{"name": "Title", "components": [{"type": "Text"}, {"type": "Image"}]}]}]
    })");
    ASSERT_TRUE(root);
    auto* probe = root->getComponent<ProbeView>();
    ASSERT_TRUE(probe);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "皇后");
    EXPECT_EQ(probe->icon, sprite);
    auto* canvas = root->getComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortOrder, 60);
    EXPECT_TRUE(canvas->overrideSorting);
    Node* title = root->find("Top/Title");
    EXPECT_TRUE(title->getComponent<Text>());
    EXPECT_TRUE(title->getComponent<Image>());
    // The template names a node, and the member's type picks the Text on it, although the node has
    // an Image as well.
    EXPECT_EQ(probe->title.get(), title->getComponent<Text>());
    EXPECT_EQ(probe->self.get(), root);
    ASSERT_EQ(probe->items.size(), 2u);
    EXPECT_EQ(probe->items[0].get(), root->find("Top"));
    EXPECT_EQ(probe->items[1].get(), title);
    // The bound paths lead to nodes below the one holding the view, so the children must exist
    // before fields are bound, and binding must come before onShown.
    EXPECT_TRUE(probe->boundBeforeShown);
    EXPECT_TRUE(probe->shown);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(TemplateLoaderTest, FaultsAreReportedOneLineEachAndTheRestLoads) {
    Node* root = make(R"({
      "name": "Broken",
      "children": [
        {"name": "A", "components": [{"type": "NoSuchWidget"}, {"type": "Text"}]},
        {"name": "B", "anchorMin": "left", "pos": [1, 2]},
        {"name": "C", "components": [{"type": "ProbeView", "explode": "x",
                                      "fields": {"title": "Nope/Nothing", "self": "", "items": []}}]},
        {"name": "D", "colour": "#FF0000"},
        "not a node"
      ]})");
    ASSERT_TRUE(root);
    // Five entries give four children: the bare text makes no node, while each node with a fault
    // inside it is kept.
    EXPECT_EQ(root->childCount(), 4);
    EXPECT_TRUE(root->find("A")->getComponent<Text>());
    // The bad anchor falls back to the centre default, and "pos" on the same node is still
    // applied.
    EXPECT_EQ(root->find("B")->anchorMin, Vec2(0.5f, 0.5f));
    EXPECT_EQ(root->find("B")->anchoredPosition, Vec2(1, 2));
    // The view stays on its node even though its readProps threw, and its fields are still looked
    // at: C logs one line for the bad value and another for the missing path.
    EXPECT_TRUE(root->find("C")->getComponent<ProbeView>());
    EXPECT_TRUE(Log::contains("Template Assets/Bundles/Templates/Test.json, node Broken/A: unknown component type \"NoSuchWidget\""));
    EXPECT_TRUE(Log::contains("node Broken/B: bad value for \"anchorMin\""));
    EXPECT_TRUE(Log::contains("node Broken/C: ProbeView: bad value"));
    EXPECT_TRUE(Log::contains("node Broken/C: field \"title\" names \"Nope/Nothing\""));
    EXPECT_TRUE(Log::contains("node Broken/D: unknown key \"colour\""));
    EXPECT_TRUE(Log::contains("node Broken: a child is not an object"));
    // One line each for A, B, D and the bare text, plus two for C. The empty "items" list counts
    // as bound and adds none.
    EXPECT_EQ(errorLines(), 6);
}

TEST_F(TemplateLoaderTest, FieldsTheComponentLacksOrTheTemplateLeavesOutAreReportedAndTheRestBinds) {
    Node* root = make(R"({
      "name": "Card",
      "components": [{"type": "ProbeView", "fields": {"title": "Top", "ttile": "Top", "items": ["Top"]}}],
      "children": [{"name": "Top", "components": [{"type": "Text", "fields": {"label": ""}}]}]
    })");
    ASSERT_TRUE(root);
    const std::string at = "Template Assets/Bundles/Templates/Test.json, node ";
    EXPECT_TRUE(Log::contains(at + "Card: ProbeView has no field \"ttile\" (ignored)"));
    EXPECT_TRUE(Log::contains(at + "Card: ProbeView field \"self\" is not bound by the template"));
    // A component without fields names every field it is given.
    EXPECT_TRUE(Log::contains(at + "Card/Top: Text has no field \"label\" (ignored)"));
    // "hint" is optional: leaving it out is no fault.
    EXPECT_EQ(errorLines(), 3);
    auto* probe = root->getComponent<ProbeView>();
    // The same path "Top" binds a Text here and a Node in `items`, as each member's type asks.
    EXPECT_EQ(probe->title.get(), root->find("Top")->getComponent<Text>());
    ASSERT_EQ(probe->items.size(), 1u);
    EXPECT_EQ(probe->items[0].get(), root->find("Top"));
    EXPECT_FALSE(probe->self.get());
}

TEST_F(TemplateLoaderTest, AnInactiveRootStaysHiddenUntilActivated) {
    Node* root = make(R"({"name": "Toast", "active": false, "components": [{"type": "ProbeView"}]})");
    auto* probe = root->getComponent<ProbeView>();
    EXPECT_FALSE(root->activeSelf());
    // Loading must not call onShown on an inactive root; the call comes with setActive(true), as
    // the parent is already active.
    EXPECT_FALSE(probe->shown);
    root->setActive(true);
    EXPECT_TRUE(probe->shown);
}

// Valid JSON of the wrong kind gives a null root and a single message.
TEST_F(TemplateLoaderTest, ATopThatIsNotANodeIsReported) {
    EXPECT_EQ(make("[1, 2]"), nullptr);
    EXPECT_EQ(errorLines(), 1);
}

TEST(TemplateSpritesTest, CollectsSpriteKeysAnywhereOnce) {
    const Json j = Json::parse(R"({
      "components": [{"type": "Image", "sprite": "Images/a.png", "normalSprite": "Images/b.png",
                      "spriteName": "not a sprite", "sprites": ["Images/c.png", "Images/a.png"], "sprite2": "x"}],
      "children": [{"components": [{"type": "Btn", "pressedSprite": "Images/d.png", "frameSprites": ["Images/e.png", 3],
                                   "sprite": ""}]}]})");
    std::vector<std::string> got;
    TemplateLoader::collectSprites(j, got);
    // The comparison is exact, order included. "Images/a.png" appears twice but is listed once;
    // "spriteName", "sprite2" and the number 3 inside "frameSprites" are passed over.
    EXPECT_EQ(got, (std::vector<std::string>{"Images/a.png", "Images/b.png", "Images/c.png", "Images/d.png", "Images/e.png"}));
}

TEST(ComponentRegistryTest, EngineTypesAreRegistered) {
    auto& r = ComponentRegistry::get();
    for (const char* name : {"Image", "Text", "RectMask", "Canvas", "CanvasScaler", "CanvasGroup", "ScrollView",
                             "VerticalLayoutGroup", "HorizontalLayoutGroup", "GridLayoutGroup", "SizeFitter",
                             "LayoutElement", "SkeletonGraphic", "AudioSource", "Dropdown"}) {
        // Components are made by name alone here, with no node to hold them.
        auto c = r.create(name);
        ASSERT_TRUE(c) << name;
        EXPECT_STREQ(c->typeName(), name);
    }
    // An unknown name gives null rather than an exception, which lets the loader report it and go
    // on.
    EXPECT_FALSE(r.create("Nothing"));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Numbers beyond what a value holds are refused with the file, the node and the key named, and
// the value keeps its default: a text id of 2.88889e+120 has no int, a size of 1e300 no float.
TEST_F(TemplateLoaderTest, NumbersOutOfTheirRangeAreRefusedNamingTheFileAndTheKey) {
    Node* root = make(R"({
      "name": "Big",
      "children": [
        {"name": "T", "components": [{"type": "Text", "textId": 2.88889e+120, "fontSize": 1e300}]},
        {"name": "U", "components": [{"type": "Text", "textId": 4294967297}]},
        {"name": "P", "components": [{"type": "ProbeView", "speed": -1e39}]},
        {"name": "R", "pos": [1e300, 2], "scale": 1e300, "rotation": -1e300},
        {"name": "Ok", "components": [{"type": "Text", "textId": 12.0, "fontSize": 30}]}
      ]})");
    ASSERT_TRUE(root);
    const Text* t = root->find("T")->getComponent<Text>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->textId, 0);
    // The default font size belongs to Text, so the test only checks that a sensible one survived
    // instead of fixing its value.
    EXPECT_GT(t->fontSize, 0);
    EXPECT_LT(t->fontSize, 1000);
    // 4294967297 is 2^32 + 1, which cut to 32 bits would come out as 1, a believable but wrong
    // text id.
    EXPECT_EQ(root->find("U")->getComponent<Text>()->textId, 0) << "a number past int is refused, not wrapped to 1";
    // -1e39 lies beyond the float limit of about 3.4e38, so getFloat gives the fallback passed by
    // readProps.
    EXPECT_EQ(root->find("P")->getComponent<ProbeView>()->speed, -1);
    // A pair is taken whole or not at all: the 2 would fit, but y stays 0 because x was refused.
    EXPECT_EQ(root->find("R")->anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(root->find("R")->localScale.x, 1);
    EXPECT_EQ(root->find("R")->rotationZ, 0);
    // 12.0 is written as a fraction but is a whole number, so it is taken as an int.
    EXPECT_EQ(root->find("Ok")->getComponent<Text>()->textId, 12);
    const std::string at = "Template Assets/Bundles/Templates/Test.json, node Big/";
    EXPECT_TRUE(Log::contains(at + "T: Text: \"textId\": 2.88889e+120 is out of range"));
    // The message prints the parsed number, so 1e300 in the template reads 1e+300 here.
    EXPECT_TRUE(Log::contains(at + "T: Text: \"fontSize\": 1e+300 is out of range"));
    EXPECT_TRUE(Log::contains(at + "U: Text: \"textId\": 4294967297 is out of range"));
    EXPECT_TRUE(Log::contains(at + "P: ProbeView: \"speed\""));
    // Keys of the node itself are reported as a "bad value" without the number, unlike the
    // component values above.
    EXPECT_TRUE(Log::contains(at + "R: bad value for \"pos\""));
    EXPECT_TRUE(Log::contains(at + "R: bad value for \"scale\""));
    EXPECT_TRUE(Log::contains(at + "R: bad value for \"rotation\""));
}

}  // namespace
}  // namespace eng
