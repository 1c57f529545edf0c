// The player's characters, one skeleton per rank (content/art/Characters): they read, their
// pictures are drawn beside them at the size the slots show, the idle animation loops without a
// seam, breathes, sways and blinks, and put together they match the still figure of the rank.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/PngIo.h"
#include "engine/render/RenderBackend.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPose.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

const fs::path kCharacters = fs::path(PALACE_SOURCE_DIR) / "content/art/Characters";
const fs::path kBundles = fs::path(PALACE_BUILD_DIR) / "assets/Assets/Bundles";

struct Rig {
    int rank;
    std::string file;  // below Characters/
};

std::vector<Rig> rigs() {
    std::vector<Rig> out;
    for (int rank = 1; rank <= 9; ++rank)
        out.push_back({rank, std::to_string(rank) + "/" + (rank == 8 ? "skeleton37" : "nv" + std::to_string(rank)) +
                                 ".skel.json"});
    return out;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<SkeletonData> load(const Rig& rig) {
    const fs::path path = kCharacters / rig.file;
    EXPECT_TRUE(fs::exists(path)) << path;
    std::string error;
    auto data = SkeletonData::parse(Json::parse(readText(path), nullptr, false), error);
    EXPECT_TRUE(data) << rig.file << ": " << error;
    return data;
}

fs::path svgFor(const Rig& rig, const std::string& png) {
    fs::path p = (kCharacters / rig.file).parent_path() / png;
    return p.replace_extension(".svg");
}

// The width and height an SVG declares (what the art build renders it at).
std::optional<Vec2> svgSize(const fs::path& p) {
    static const std::regex head(R"re(<svg[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)")re");
    std::smatch m;
    const std::string text = readText(p);
    if (!std::regex_search(text, m, head)) return std::nullopt;
    return Vec2{std::stof(m[1].str()), std::stof(m[2].str())};
}

float boneAngle(const Affine& m) { return std::atan2(m.b, m.a) * 180.0f / 3.14159265f; }

}  // namespace

TEST(CharacterRigs, EveryRankReadsAndItsPicturesAreDrawnBesideItAtTheirSlotSize) {
    for (const Rig& rig : rigs()) {
        SCOPED_TRACE(rig.file);
        auto data = load(rig);
        ASSERT_TRUE(data);
        for (const char* bone : {"root", "body", "head", "ornament"}) EXPECT_GE(data->findBone(bone), 0) << bone;
        for (const char* slot : {"robe", "face", "eyes", "ornament"}) EXPECT_GE(data->findSlot(slot), 0) << slot;
        ASSERT_FALSE(data->imagePaths().empty());
        for (const std::string& png : data->imagePaths()) {
            EXPECT_EQ(fs::path(png).extension(), ".png") << png;
            EXPECT_TRUE(fs::exists(svgFor(rig, png))) << png << " has no SVG source";
        }
        // A slot shows its picture at exactly the picture's size, so nothing is stretched and
        // the layers meet where they were drawn.
        for (const SlotData& slot : data->slots()) {
            SCOPED_TRACE(slot.name);
            ASSERT_TRUE(slot.size.has_value());
            ASSERT_FALSE(slot.image.empty());
            const auto size = svgSize(svgFor(rig, slot.image));
            ASSERT_TRUE(size.has_value());
            EXPECT_EQ(size->x, slot.size->x);
            EXPECT_EQ(size->y, slot.size->y);
        }
        // Pictures swapped in by the animation fit the slot they go in.
        for (const SkeletonAnimation& anim : data->animations())
            for (const SlotTimeline& tl : anim.slots)
                for (const auto& key : tl.attachment) {
                    if (key.value.empty()) continue;
                    const auto size = svgSize(svgFor(rig, key.value));
                    ASSERT_TRUE(size.has_value()) << key.value;
                    EXPECT_EQ(*size, *data->slots()[static_cast<size_t>(tl.slot)].size) << key.value;
                }
    }
}

TEST(CharacterRigs, IdleLoopsWithoutASeamBreathesAndSways) {
    for (const Rig& rig : rigs()) {
        SCOPED_TRACE(rig.file);
        auto data = load(rig);
        ASSERT_TRUE(data);
        const SkeletonAnimation* idle = data->findAnimation("animation");
        ASSERT_TRUE(idle);
        EXPECT_GE(idle->duration, 3.0f);
        EXPECT_LE(idle->duration, 4.0f);

        SkeletonPose first, last;
        first.compute(*data, idle, 0);
        last.compute(*data, idle, idle->duration);
        ASSERT_EQ(first.boneWorld().size(), data->bones().size());
        for (size_t i = 0; i < data->bones().size(); ++i) {
            SCOPED_TRACE(data->bones()[i].name);
            const Affine &a = first.boneWorld()[i], &b = last.boneWorld()[i];
            EXPECT_NEAR(a.a, b.a, 1e-4);
            EXPECT_NEAR(a.b, b.b, 1e-4);
            EXPECT_NEAR(a.c, b.c, 1e-4);
            EXPECT_NEAR(a.d, b.d, 1e-4);
            EXPECT_NEAR(a.tx, b.tx, 1e-2);
            EXPECT_NEAR(a.ty, b.ty, 1e-2);
        }
        for (size_t i = 0; i < data->slots().size(); ++i) {
            const SlotPose &a = first.slots()[i], &b = last.slots()[i];
            EXPECT_EQ(a.image ? *a.image : "", b.image ? *b.image : "") << data->slots()[i].name;
            EXPECT_EQ(a.color, b.color) << data->slots()[i].name;
        }

        // Over the loop: the body's scale goes from 1 to about 1.015 and back, the head tilts
        // gently, and the ornament sways a few degrees more than the head it sits on.
        const int body = data->findBone("body"), head = data->findBone("head"), orn = data->findBone("ornament");
        float minScale = 10, maxScale = 0, minTilt = 90, maxTilt = -90, minSway = 90, maxSway = -90;
        SkeletonPose pose;
        for (int step = 0; step <= 360; ++step) {
            pose.compute(*data, idle, idle->duration * step / 360.0f);
            const float sy = std::hypot(pose.bone(body).c, pose.bone(body).d);
            minScale = std::min(minScale, sy), maxScale = std::max(maxScale, sy);
            const float tilt = boneAngle(pose.bone(head));
            minTilt = std::min(minTilt, tilt), maxTilt = std::max(maxTilt, tilt);
            const float sway = boneAngle(pose.bone(orn)) - tilt;
            minSway = std::min(minSway, sway), maxSway = std::max(maxSway, sway);
        }
        EXPECT_NEAR(minScale, 1.0f, 1e-4);
        EXPECT_NEAR(maxScale, 1.015f, 2e-3);
        EXPECT_GT(maxTilt - minTilt, 0.5f);
        EXPECT_LT(maxTilt - minTilt, 3.0f);
        EXPECT_GT(maxSway - minSway, 2.0f);
        EXPECT_LT(maxSway - minSway, 10.0f);
    }
}

TEST(CharacterRigs, EyesCloseOnceAndBrieflyEachLoop) {
    for (const Rig& rig : rigs()) {
        SCOPED_TRACE(rig.file);
        auto data = load(rig);
        ASSERT_TRUE(data);
        const SkeletonAnimation* idle = data->findAnimation("animation");
        ASSERT_TRUE(idle);
        const int eyes = data->findSlot("eyes");
        ASSERT_GE(eyes, 0);
        EXPECT_EQ(data->slots()[static_cast<size_t>(eyes)].image, "eyes_open.png");
        SkeletonPose pose;
        const int steps = 3600;
        int closedSteps = 0, closings = 0;
        bool wasClosed = false;
        for (int step = 0; step <= steps; ++step) {
            pose.compute(*data, idle, idle->duration * step / steps);
            const std::string* shown = pose.slots()[static_cast<size_t>(eyes)].image;
            ASSERT_TRUE(shown && !shown->empty()) << "the eyes vanish at step " << step;
            const bool closed = *shown == "eyes_closed.png";
            EXPECT_TRUE(closed || *shown == "eyes_open.png") << *shown;
            closedSteps += closed;
            closings += closed && !wasClosed;
            wasClosed = closed;
        }
        EXPECT_EQ(closings, 1);
        const float closedFor = idle->duration * closedSteps / steps;
        EXPECT_GT(closedFor, 0.08f);
        EXPECT_LT(closedFor, 0.2f);
    }
}

// Drawn by the engine from the built pictures, each rig at its setup pose matches the still
// figure of its rank wherever the still is solid, so the layers line up and it is the same
// person. The eyes differ only during the blink. Set PALACE_RIG_SHOTS to a folder to keep the
// frames for a look.
class CharacterRigRender : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kBundles / "Characters/1/robe.png")) GTEST_SKIP() << "the art is not built in " << kBundles;
        World::get().clear();
        savedScreen = Screen::size;
        backend = RenderBackend::createHeadless(750, 1334);  // one design unit per pixel
        ASSERT_TRUE(backend);
        Node* root = Node::create("UIRoot");
        root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        World::get().fitRootCanvases();
        Node* n = Node::create("character", root);
        n->sizeDelta = {500, 800};  // centred, pivot in the middle: the frame is pixels (125..625, 267..1067)
        graphic = n->addComponent<SkeletonGraphic>();
    }
    void TearDown() override {
        World::get().clear();
        RenderBackend::uninstall();
        backend.reset();
        Screen::size = savedScreen;
    }
    Pixels frame() {
        backend->renderFrame();
        return backend->readPixels();
    }
    static const std::uint8_t* px(const Pixels& p, int x, int y) {
        return p.rgba.data() + (static_cast<size_t>(y) * p.width + x) * 4;
    }
    void shot(const Pixels& p, const std::string& name) {
        if (const char* dir = std::getenv("PALACE_RIG_SHOTS")) PngIo::writeFile(p, std::string(dir) + "/" + name + ".png");
    }

    std::unique_ptr<RenderBackend> backend;
    SkeletonGraphic* graphic = nullptr;
    Vec2 savedScreen;
};

TEST_F(CharacterRigRender, SetupPoseMatchesTheStillFigureAndTheBlinkClosesTheEyes) {
    constexpr int kLeft = 125, kTop = 267;
    for (const Rig& rig : rigs()) {
        SCOPED_TRACE(rig.file);
        auto data = load(rig);
        ASSERT_TRUE(data);
        const fs::path folder = kBundles / "Characters" / fs::path(rig.file).parent_path();
        const auto missing = data->resolveImages([&](const std::string& png) -> SpritePtr {
            auto pixels = PngIo::readFile((folder / png).string());
            if (!pixels) return nullptr;
            auto s = std::make_shared<Sprite>();
            s->pixels = std::make_shared<Pixels>(std::move(*pixels));
            return s;
        });
        ASSERT_TRUE(missing.empty()) << missing.front() << " is not built";
        auto still = PngIo::readFile((kBundles / "Images/Role" / (std::to_string(rig.rank) + ".png")).string());
        ASSERT_TRUE(still);
        ASSERT_EQ(still->width, 500);
        ASSERT_EQ(still->height, 800);

        graphic->setData(data);
        graphic->stop();
        const Pixels setup = frame();
        shot(setup, "rank" + std::to_string(rig.rank) + "_setup");
        int solid = 0, differ = 0;
        for (int y = 0; y < 800; y += 2)
            for (int x = 0; x < 500; x += 2) {
                const std::uint8_t* s = px(*still, x, y);
                if (s[3] != 255) continue;  // the halo and the edges of shapes blend with what is behind
                const std::uint8_t* r = px(setup, kLeft + x, kTop + y);
                ++solid;
                differ += std::abs(s[0] - r[0]) + std::abs(s[1] - r[1]) + std::abs(s[2] - r[2]) > 24;
            }
        EXPECT_GT(solid, 20000);
        EXPECT_LT(differ, solid / 200) << differ << " of " << solid << " solid pixels differ from the still figure";

        // The eyes: open at the start of the loop, closed during the blink.
        graphic->play("animation");
        const Pixels open = frame();
        const SkeletonAnimation* idle = data->findAnimation("animation");
        float blink = -1;
        for (const SlotTimeline& tl : idle->slots)
            for (const auto& key : tl.attachment)
                if (key.value == "eyes_closed.png") blink = key.time;
        ASSERT_GE(blink, 0);
        graphic->onUpdate(blink + 0.05f);
        const Pixels shut = frame();
        graphic->onUpdate(0.2f);
        const Pixels after = frame();
        shot(shut, "rank" + std::to_string(rig.rank) + "_blink");
        // Dark pixels of the eyes, below the brows (the eyes sit near 250, 192 in the frame).
        auto dark = [&](const Pixels& p) {
            int n = 0;
            for (int y = 174; y < 210; ++y)
                for (int x = 200; x < 300; ++x) n += px(p, kLeft + x, kTop + y)[0] < 80;
            return n;
        };
        EXPECT_GT(dark(open) - dark(shut), 250) << "open " << dark(open) << ", closed " << dark(shut);
        EXPECT_GT(dark(after) - dark(shut), 250) << "the eyes open again";
    }
}
