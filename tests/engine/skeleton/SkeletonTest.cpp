/*
 * Checks how skeleton JSON is read, how a pose is worked out from it at a given time, and how a
 * graphic component plays and draws that pose. One character description feeds nearly all the
 * tests: it is parsed into shared data, a pose is computed from the data, an animation and a time,
 * and the expected numbers follow by hand from the JSON. Bones and slots are addressed by index,
 * so the order of the entries in the JSON matters to the checks. Drawing is tested without a GPU,
 * through a renderer that stores the corners and colour it is handed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPose.h"

using namespace eng;

namespace {

// A body with a spinning arm, a hand on the arm, and eyes that blink by swapping pictures.
const char* kCharacter = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 0},
    {"name": "hand", "parent": "arm", "x": 20, "y": 0, "scaleX": 2, "scaleY": 2},
    {"name": "head", "parent": "root", "y": 100}
  ],
  "slots": [
    {"name": "body", "bone": "root", "image": "body.png", "pivot": [0.5, 0], "size": [40, 100]},
    {"name": "hand", "bone": "hand", "image": "parts/hand.png", "offset": [1, 0]},
    {"name": "eyes", "bone": "head", "image": "eyes_open.png", "color": "#FFFFFF80"}
  ],
  "animations": {
    "animation": {
      "duration": 2,
      "bones": {
        "arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}, {"time": 2, "value": 0}]},
        "head": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 0, "y": 10}],
                 "scale": [{"time": 0, "x": 1, "y": 1, "curve": "smooth"}, {"time": 2, "x": 3, "y": 1}]}
      },
      "slots": {
        "eyes": {"attachment": [{"time": 1.5, "image": "eyes_closed.png"}, {"time": 1.75, "image": null}],
                 "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 2, "color": [1, 1, 1, 0]}]}
      }
    },
    "still": {}
  }
})";

// Parses the character afresh on each call, so pictures set on one test's data do not show up in
// another's. EXPECT is used because gtest's ASSERT macros need a function that returns void; on
// failure the parser's message is printed.
std::shared_ptr<SkeletonData> character() {
    std::string error;
    auto data = SkeletonData::parse(Json::parse(kCharacter), error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Compares x and y separately, with room for the rounding that rotations and chained matrices
// bring in.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

// Builds an opaque white picture of w by h pixels, four bytes to a pixel. Its width and height are
// what the drawing checks depend on, since a slot without a size of its own takes the picture's.
SpritePtr sprite(int w, int h) {
    auto s = std::make_shared<Sprite>();
    s->pixels = std::make_shared<Pixels>();
    s->pixels->width = w;
    s->pixels->height = h;
    s->pixels->rgba.assign(static_cast<size_t>(w * h * 4), 255);
    return s;
}

// Keeps the quads it is asked to draw.
class RecordingRenderer : public Renderer {
public:
    // One recorded draw call: the corners in the order they were submitted, and the tint.
    struct Quad {
        Vec2 corners[4];
        Color color;
    };
    std::vector<Quad> quads;
    Texture tex;
    // Hands out the same texture for all sprites, so recorded quads can be told apart by order and
    // corners but not by picture.
    Texture* textureFor(const Sprite&) override { return &tex; }
    std::shared_ptr<Texture> createTexture(const Pixels&) override { return std::make_shared<Texture>(); }
    // Treats one call as one quad: it needs at least four vertices, keeps the first four, and
    // takes the first one's colour for the whole quad.
    void drawTriangles(Texture*, const std::vector<Vertex>& v, const std::vector<int>&) override {
        quads.push_back({{v[0].pos, v[1].pos, v[2].pos, v[3].pos}, v[0].color});
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    float pixelsPerUnit() const override { return 1; }
};

}  // namespace

TEST(SkeletonData, ReadsBonesSlotsAnimationsAndImagePaths) {
    auto data = character();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones().size(), 4u);
    // Parent names are resolved to indices: the hand's parent is the arm, second in the list, so
    // 1.
    EXPECT_EQ(data->bones()[2].parent, 1);
    EXPECT_EQ(data->bones()[2].scaleX, 2);
    EXPECT_EQ(data->findSlot("eyes"), 2);
    // A size left out of the JSON stays an empty optional instead of becoming zero, so it can be
    // told from a size that was given.
    EXPECT_FALSE(data->slots()[1].size.has_value());
    // The last byte of #FFFFFF80 is hex 80 = 128, so alpha is 128 / 255, about 0.502.
    EXPECT_NEAR(data->slots()[2].color.a, 128 / 255.0f, 1e-4);
    ASSERT_TRUE(data->findAnimation("animation"));
    EXPECT_EQ(data->findAnimation("animation")->duration, 2);
    // An animation with no keys and no duration is still found by name and lasts 0 s.
    EXPECT_EQ(data->findAnimation("still")->duration, 0);
    EXPECT_EQ(data->findAnimation("walk"), nullptr);
    // The slots' own pictures come first, in slot order, then the one named only by an attachment
    // key. The null key adds no path.
    EXPECT_EQ(data->imagePaths(), (std::vector<std::string>{"body.png", "parts/hand.png", "eyes_open.png", "eyes_closed.png"}));
    // The loader knows body.png alone, so the other three of the four paths are reported as
    // missing while the loaded one is kept.
    auto missing = data->resolveImages([](const std::string& p) { return p == "body.png" ? sprite(4, 4) : nullptr; });
    EXPECT_EQ(missing.size(), 3u);
    EXPECT_TRUE(data->image("body.png"));
    EXPECT_FALSE(data->image("eyes_open.png"));
}

// Pairs JSON that is broken in one way with a fragment its message must contain. Many fragments
// locate the entry by list, index and name, such as bones[1] 'a'; matching a fragment leaves the
// rest of the wording free to change.
TEST(SkeletonData, ParseErrorsNameTheFaultyEntry) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"([1, 2])", "JSON object"},
        {R"({"slots": []})", "non-empty array of bones"},
        {R"({"bones": [{"x": 1}]})", "bones[0]: 'name' is missing"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1] 'a': a bone of that name already exists"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bones[0] 'a': parent 'b' must be a bone listed before it"},
        {R"({"bones": [{"name": "a", "rotation": "left"}]})", "'rotation' must be a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "slots[0] 's': bone 'b' does not exist"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "image": "../../secret.png"}]})", "must not leave the skeleton's folder"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "image": "/etc/x.png"}]})", "relative to the skeleton file"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "pivot": [1]}]})", "'pivot' must be [x, y]"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "'color' must be"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"leg": {}}}}})", "animations 'idle' bone 'leg': no such bone"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"slots": {"eye": {}}}}})", "animations 'idle' slot 'eye': no such slot"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"spin": []}}}}})", "unknown timeline 'spin'"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [{"value": 1}]}}}}})", "rotate[0]: 'time' is missing"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [{"time": 1, "value": 1}, {"time": 0.5, "value": 2}]}}}}})", "rotate[1]: keys must be in time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [{"time": 0, "value": 1, "curve": "bezier"}]}}}}})", "unknown curve 'bezier'"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [{"time": 0}]}}}}})", "'value' is missing"},
        {R"({"bones": [{"name": "a"}], "animations": {"idle": {"duration": -1}}})", "'duration' must not be negative"},
    };
    for (const Case& c : cases) {
        // Adds the JSON to any failure below, since all cases run through the same two checks.
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(SkeletonData::parse(Json::parse(c.json), error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(SkeletonPose, ParentChainsCombineTranslationRotationAndScale) {
    auto data = character();
    SkeletonPose pose;
    // The arm's key at 1 s is exactly 90 degrees. Applying a bone to {0, 0} gives the bone's
    // origin in skeleton space, here 10 along x from the root.
    pose.compute(*data, data->findAnimation("animation"), 1.0f);  // arm turned by 90 degrees
    expectNear(pose.bone(1).apply({0, 0}), {10, 0});
    // The hand sits 20 along the arm: after the turn, 20 up from the arm's root.
    expectNear(pose.bone(2).apply({0, 0}), {10, 20});
    // A point 1 along the hand's x axis: scaled by 2, turned with the arm.
    expectNear(pose.bone(2).apply({1, 0}), {10, 22});
    // Without an animation the pose is the one set up in the JSON, even though this pose object
    // held a turned arm before: 10 for the arm, 20 for the hand and the point's 1 doubled give x =
    // 32.
    pose.compute(*data, nullptr, 0);
    expectNear(pose.bone(2).apply({1, 0}), {32, 0});
}

TEST(SkeletonPose, KeysInterpolateByTheirCurve) {
    auto data = character();
    const SkeletonAnimation* anim = data->findAnimation("animation");
    SkeletonPose pose;
    // Expected values at one time. Each bone property uses a different curve, so one pass over the
    // times covers all three.
    struct Probe {
        float time;
        float armAngle;   // linear
        float headY;      // stepped until 1
        float headScale;  // smooth from 1 to 3 over 2 s
    };
    // The smooth values fit 3u² - 2u³ with u = time / 2: at 0.5 s, u = 0.25 gives 0.15625, and 1 +
    // 2 * 0.15625 = 1.3125. The head's y is its own 100 plus the key, which jumps by 10 at 1 s and
    // not at 0.99 s. The probe at 2.5 s lies past the last keys, whose values hold.
    const Probe probes[] = {{0, 0, 100, 1}, {0.5f, 45, 100, 1.3125f}, {0.99f, 89.1f, 100, 1.9850015f},
                            {1.0f, 90, 110, 2}, {1.5f, 45, 110, 2.6875f}, {2.0f, 0, 110, 3}, {2.5f, 0, 110, 3}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.time);
        pose.compute(*data, anim, p.time);
        const Affine& arm = pose.bone(1);
        // The root is not rotated, so the angle read from the arm's combined matrix is the arm's
        // own.
        EXPECT_NEAR(std::atan2(arm.b, arm.a) * 180 / 3.14159265f, p.armAngle, 1e-3);
        EXPECT_NEAR(pose.bone(3).ty, p.headY, 1e-4);
        EXPECT_NEAR(pose.bone(3).a, p.headScale, 1e-4);
    }
}

// Maps total play time to a time within the animation. Looping takes 4.5 s in a 2 s animation to
// 4.5 - 2 * 2 = 0.5; without looping it stops at 2. A duration of 0 has to give 0, as there is no
// length to wrap by.
TEST(SkeletonPose, PlayHeadWrapsWhenLoopingAndHoldsOtherwise) {
    auto data = character();
    const SkeletonAnimation& anim = *data->findAnimation("animation");
    EXPECT_FLOAT_EQ(SkeletonPose::animationTime(anim, 0.5, true), 0.5f);
    EXPECT_FLOAT_EQ(SkeletonPose::animationTime(anim, 4.5, true), 0.5f);
    EXPECT_FLOAT_EQ(SkeletonPose::animationTime(anim, 4.5, false), 2.0f);
    EXPECT_FLOAT_EQ(SkeletonPose::animationTime(*data->findAnimation("still"), 3.0, true), 0.0f);
}

TEST(SkeletonPose, SlotsSwapPicturesAndBlendColours) {
    auto data = character();
    const SkeletonAnimation* anim = data->findAnimation("animation");
    SkeletonPose pose;
    pose.compute(*data, anim, 1.0f);
    EXPECT_EQ(*pose.slots()[2].image, "eyes_open.png");  // before the first key: the slot's own
    // The keys take alpha from 1 to 0 over 2 s, so 0.5 at 1 s. They replace the slot's own alpha
    // of about 0.5; multiplying the two would give about 0.25.
    EXPECT_NEAR(pose.slots()[2].color.a, 0.5f, 1e-4);
    // Pictures do not blend: the key at 1.5 s holds until the one at 1.75 s takes over.
    pose.compute(*data, anim, 1.6f);
    EXPECT_EQ(*pose.slots()[2].image, "eyes_closed.png");
    pose.compute(*data, anim, 1.8f);
    EXPECT_TRUE(pose.slots()[2].image->empty());  // a null key hides the slot
    // A slot without a timeline keeps the picture given in its JSON.
    EXPECT_EQ(*pose.slots()[0].image, "body.png");
}

// Takes the component through its whole use: read properties, receive data, advance, draw, switch
// animation. The world is cleared before and after, so nodes do not pass between tests.
TEST(SkeletonGraphic, PlaysLoopsAndDrawsEachSlotWithItsBone) {
    World::get().clear();
    auto data = character();
    data->setImage("body.png", sprite(8, 8));
    data->setImage("parts/hand.png", sprite(4, 2));
    data->setImage("eyes_open.png", sprite(6, 2));
    Node* n = Node::create("rolesprite");
    auto* g = n->addComponent<SkeletonGraphic>();
    g->readProps(Props(Json::parse(R"({"animation": "animation", "loop": true, "timeScale": 2})")));
    EXPECT_FALSE(g->isPlaying());  // waits for its data
    g->setData(data);
    EXPECT_TRUE(g->isPlaying());
    g->onUpdate(1.25f);  // 2.5 s of animation: wrapped to 0.5
    EXPECT_FLOAT_EQ(g->animationTime(), 0.5f);
    // Advancing from 0.5 at normal speed by 0.5 s gives 1.0, where the arm is up and the eyes
    // still show the open picture, one of the three that were set.
    g->timeScale = 1;
    g->onUpdate(0.5f);  // at 1.0: arm up
    RecordingRenderer r;
    g->draw(r, Affine::translate({100, 200}), 1.0f);
    ASSERT_EQ(r.quads.size(), 3u);
    // Body: 40 x 100 (its size overrides the picture's), pivot at the bottom middle.
    expectNear(r.quads[0].corners[0], {80, 200});
    // Corner 0 is the lower left and corner 2 the upper right: x runs 20 to either side of 100, y
    // from 200 up to 300.
    expectNear(r.quads[0].corners[2], {120, 300});
    // Hand: the picture's 4 x 2, centred 1 along the hand bone, which is doubled and turned.
    expectNear(r.quads[1].corners[0], {100 + 10 + 2, 200 + 20 + 2 - 4});
    // Eyes: half transparent by the colour keys, and faded with the graphic.
    g->color.a = 0.5f;
    // The recorder appends, so the earlier quads must go before index 2 can mean the eyes again.
    r.quads.clear();
    g->draw(r, Affine{}, 0.5f);
    // Three factors multiply: 0.5 from the colour keys at 1 s, 0.5 from the graphic's colour and
    // 0.5 passed to draw, so 0.125.
    EXPECT_NEAR(r.quads[2].color.a, 0.5f * 0.5f * 0.5f, 1e-4);
    // An unknown name is refused and also stops what was playing, rather than letting the old
    // animation run on.
    EXPECT_FALSE(g->play("dance"));
    EXPECT_FALSE(g->isPlaying());
    EXPECT_TRUE(g->play("animation", false));
    // Far past the end without looping: the time stays at the animation's 2 s.
    g->onUpdate(10);
    EXPECT_FLOAT_EQ(g->animationTime(), 2.0f);
    World::get().clear();
}
