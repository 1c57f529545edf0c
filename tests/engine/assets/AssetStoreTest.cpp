/*
 * Drives an AssetStore over a temporary folder: a test writes files, asks for them by address and
 * then runs engine frames, because results are handed out by a frame and not by the request. The
 * fixture makes a frame wait for the worker, so a single frame is enough to see how earlier
 * requests ended. Faults are judged by the lines in the shared log, which is cleared before a test
 * so that the counts belong to it. Delivery order, refused addresses, decoding, sharing and
 * release are covered in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/PngIo.h"
#include "tests/engine/audio/TestSound.h"

namespace eng {
namespace {

// Counts lines that hold the text anywhere, whatever their level; a line holding it twice counts
// once. Expecting exactly 1 catches both a silent fault and one reported twice.
int countLines(const std::string& text) {
    return static_cast<int>(std::count_if(Log::lines().begin(), Log::lines().end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// A 3 x 2 picture, 24 bytes of RGBA, in which no two pixels are alike, so a swapped row, column or
// channel changes the bytes.
Pixels checker() {
    Pixels p;
    p.width = 3;
    p.height = 2;
    for (int i = 0; i < 6; ++i) {
        // The largest value is 40 * 5 = 200, so the cast loses nothing and red differs in each
        // pixel.
        const std::uint8_t v = static_cast<std::uint8_t>(40 * i);
        // Pixel 0 is (0, 255, 7, 128). Its half alpha under a full green shows whether colours get
        // multiplied by alpha on the way: green would then drop to about 128.
        p.rgba.insert(p.rgba.end(), {v, static_cast<std::uint8_t>(255 - v), 7, static_cast<std::uint8_t>(i == 0 ? 128 : 255)});
    }
    return p;
}

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        store.install();
        // With this on, a frame waits for outstanding loads before it hands out results, so the
        // tests need no sleeping or polling.
        store.setWaitEachFrame(true);
    }
    // Writes a file at an address below the root.
    void put(const std::string& address, const std::string& bytes) { testfx::writeFile(dir.path / address, bytes); }
    static void frame() { Engine::frame(1.0f / 60); }

    // Must stay declared before the store: members are built in this order and destroyed in
    // reverse, so the path exists when the store takes it and the folder outlives the store.
    testfx::TempDir dir;
    AssetStore store{dir.path.string()};
};

// Callers may rely on this: code that follows a request runs before its callback, even when the
// file has already been read.
TEST_F(AssetStoreTest, TextArrivesOnALaterFrameNeverInsideTheRequest) {
    put("Assets/Bundles/Jsons/Main.json", "{\"a\":1}");
    std::vector<std::string> got;
    store.loadText("Assets/Bundles/Jsons/Main.json", [&](const std::string& t) { got.push_back(t); });
    EXPECT_TRUE(got.empty());
    // A request counts as pending until its callback has run, not just until the worker is done
    // with it.
    EXPECT_EQ(store.pendingCount(), 1);
    store.waitIdle();
    EXPECT_TRUE(got.empty());  // finished on the worker, but only a frame hands it out
    frame();
    ASSERT_EQ(got, (std::vector<std::string>{"{\"a\":1}"}));
    EXPECT_EQ(store.pendingCount(), 0);
}

// A frame has to settle which results it hands out before it calls back. If it went on until
// nothing was ready, "b" would already be there at the first check, and a chain of loads could
// hold up one frame for long.
TEST_F(AssetStoreTest, ALoadRequestedInACallbackWaitsForTheNextFrame) {
    put("Assets/Bundles/Jsons/a.txt", "a");
    put("Assets/Bundles/Jsons/b.txt", "b");
    std::vector<std::string> got;
    store.loadText("Assets/Bundles/Jsons/a.txt", [&](const std::string& t) {
        got.push_back(t);
        store.loadText("Assets/Bundles/Jsons/b.txt", [&](const std::string& t2) { got.push_back(t2); });
        store.waitIdle();  // even finished at once it must not arrive in this frame
    });
    frame();
    EXPECT_EQ(got, (std::vector<std::string>{"a"}));
    frame();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AssetStoreTest, ResultsOfOneFrameArriveInRequestOrder) {
    std::vector<std::string> want, got;
    for (int i = 0; i < 20; ++i) {
        const std::string a = "Assets/Bundles/Jsons/" + std::to_string(i) + ".txt";
        // Sizes fall from 100000 bytes for i = 0 to 5000 for i = 19, so a later request may well
        // be ready sooner. The order of delivery therefore has to come from the requests and not
        // from when the reads end.
        put(a, std::string(static_cast<size_t>((20 - i) * 5000), 'x'));  // bigger files first
        want.push_back(a);
        store.load(a, AssetType::Text, [&, a](const AssetPtr& asset) { got.push_back(asset->address); });
    }
    frame();
    EXPECT_EQ(got, want);
}

TEST_F(AssetStoreTest, MissingAssetLogsOneLineAndNeverCallsBack) {
    const std::string a = "Assets/Bundles/Images/Pictures/7.png";
    bool called = false;
    store.loadSprite(a, [&](const SpritePtr&) { called = true; });
    frame();
    // The second frame shows that a failed load is neither tried nor reported again.
    frame();
    EXPECT_FALSE(called);
    EXPECT_EQ(countLines("Failed to load asset at path: " + a + " (file not found)"), 1);
    EXPECT_EQ(static_cast<int>(Log::lines().size()), 1);
    // A failed load leaves the count as well; otherwise code that waits for zero would wait for
    // ever.
    EXPECT_EQ(store.pendingCount(), 0);
}

TEST_F(AssetStoreTest, ACallerWithAFailureHandlerIsToldAndReportsItself) {
    const std::string a = "Assets/Bundles/Templates/ChatView.json";
    std::vector<std::string> failed;
    // The third argument changes who reports: the handler gets the address as it was requested,
    // and the store drops its own "Failed to load" line for a milder one.
    store.loadTemplate(a, [&](const auto&) { ADD_FAILURE(); }, [&](const std::string& addr) { failed.push_back(addr); });
    EXPECT_TRUE(failed.empty());  // never inside the request
    frame();
    EXPECT_EQ(failed, (std::vector<std::string>{a}));
    // The reason is kept, below the error level, so the caller's line is the only error.
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0], "Asset store: " + a + " not loaded (file not found)");
    EXPECT_EQ(countLines("Failed to load asset at path:"), 0);
}

// These files exist but their content does not decode. That ends like a missing file: one line and
// no callback. Matching on the address leaves the wording of the reason free.
TEST_F(AssetStoreTest, UndecodableAssetsLogOneLineEach) {
    put("Assets/Bundles/Images/bad.png", "not a png");
    put("Assets/Bundles/SFX/bad.mp3", "not a sound");
    put("Assets/Bundles/Templates/bad.json", "{ broken");
    int calls = 0;
    store.load("Assets/Bundles/Images/bad.png", AssetType::Image, [&](const AssetPtr&) { ++calls; });
    store.load("Assets/Bundles/SFX/bad.mp3", AssetType::Sound, [&](const AssetPtr&) { ++calls; });
    store.load("Assets/Bundles/Templates/bad.json", AssetType::Template, [&](const AssetPtr&) { ++calls; });
    frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(countLines("Assets/Bundles/Images/bad.png"), 1);
    EXPECT_EQ(countLines("Assets/Bundles/SFX/bad.mp3"), 1);
    EXPECT_EQ(countLines("Assets/Bundles/Templates/bad.json"), 1);
}

TEST_F(AssetStoreTest, AddressesLeavingTheFolderAreRefused) {
    // A file just outside the asset folder that an escape would reach.
    testfx::writeFile(dir.path.parent_path() / (dir.path.filename().string() + "-outside.txt"), "secret");
    // This address leads to a real file, so a store that let it through would deliver the text and
    // raise the call count instead of merely failing to find it.
    const std::string outside = "../" + dir.path.filename().string() + "-outside.txt";
    // In order: empty, absolute, two folders down and three up, the real file outside, backslashes
    // as separators, a NUL inside, and a path that comes back to the root itself. The length 21 is
    // needed because a string built from the bare literal would end at the NUL, as
    // "Assets/Bundles/a".
    const std::vector<std::string> bad = {"",
                                          "/etc/passwd",
                                          "Assets/Bundles/../../../x.txt",
                                          outside,
                                          "Assets/Bundles/Jsons/..\\..\\x.txt",
                                          std::string("Assets/Bundles/a\0.txt", 21),
                                          "Assets/.."};
    int calls = 0;
    for (const auto& a : bad) {
        // Cleared for each address, so the single line expected below belongs to this one.
        Log::clear();
        store.loadText(a, [&](const std::string&) { ++calls; });
        frame();
        EXPECT_EQ(countLines("Refused asset address"), 1) << AssetStore::printable(a);
        EXPECT_EQ(static_cast<int>(Log::lines().size()), 1);
        if (a.find('\0') != std::string::npos) {
            EXPECT_NE(Log::lines().back().find("a\\x00.txt"), std::string::npos);  // printed, not cut at the NUL
        }
    }
    EXPECT_EQ(calls, 0);
    // The file lies beside the temporary folder and not in it, so it has to be removed by name.
    std::filesystem::remove(dir.path.parent_path() / (dir.path.filename().string() + "-outside.txt"));
}

TEST_F(AssetStoreTest, DotSegmentsInsideTheFolderAreFine) {
    put("Assets/Bundles/Jsons/Main.json", "main");
    std::string got;
    // This test makes no Images folder, so the dots have to be resolved in the address itself; a
    // file system that walks through a folder that does not exist would fail.
    store.loadText("Assets/Bundles/Images/../Jsons/./Main.json", [&](const std::string& t) { got = t; });
    frame();
    EXPECT_EQ(got, "main");
}

TEST_F(AssetStoreTest, ImagesDecodeToRgbaSprites) {
    const Pixels px = checker();
    std::filesystem::create_directories(dir.path / "Assets/Bundles/Images/Role");
    ASSERT_TRUE(PngIo::writeFile(px, (dir.path / "Assets/Bundles/Images/Role/1.png").string()));
    // The border is read from a file named after the whole picture name plus ".meta.json". Four
    // different numbers show their order: left comes first and top last, as the checks for 1 and 4
    // require.
    put("Assets/Bundles/Images/Role/1.png.meta.json", "{\"border\": [1, 2, 3, 4]}");
    SpritePtr got;
    store.loadSprite("Assets/Bundles/Images/Role/1.png", [&](const SpritePtr& s) { got = s; });
    frame();
    ASSERT_TRUE(got && got->pixels);
    EXPECT_EQ(got->address, "Assets/Bundles/Images/Role/1.png");
    EXPECT_EQ(got->size(), Vec2(3, 2));
    // Equal byte for byte, so the half-transparent first pixel must arrive with its colour
    // unchanged.
    EXPECT_EQ(got->pixels->rgba, px.rgba);
    EXPECT_EQ(got->borderLeft, 1);
    EXPECT_EQ(got->borderTop, 4);
}

TEST_F(AssetStoreTest, SoundsBecomeClipsNamedAfterTheFile) {
    AudioBackend::install(std::make_unique<SilentAudioBackend>());
    put("Assets/Bundles/SFX/goldget.mp3", testfx::makeWav(0.25));  // the mixer goes by content, not name
    AudioClipPtr clip;
    store.loadClip("Assets/Bundles/SFX/goldget.mp3", [&](const AudioClipPtr& c) { clip = c; });
    frame();
    ASSERT_TRUE(clip);
    // The clip's name is the file name without folders or ending.
    EXPECT_EQ(clip->name(), "goldget");
    EXPECT_NEAR(clip->duration(), 0.25, 0.01);
}

// The store counts one reference for each load that was delivered and forgets the asset when the
// count reaches zero, whoever still holds a pointer to it.
TEST_F(AssetStoreTest, LoadedAssetsAreSharedUntilReleased) {
    const std::string a = "Assets/Bundles/Jsons/TextString.json";
    put(a, "v1");
    AssetPtr first, second;
    store.load(a, AssetType::Text, [&](const AssetPtr& x) { first = x; });
    frame();
    ASSERT_TRUE(first);
    EXPECT_TRUE(store.isLoaded(a));
    // Changing the file on disk tells a stored asset from a fresh read: "v2" may appear only after
    // the store has let go of the first one.
    put(a, "v2");
    bool inside = true;
    store.load(a, AssetType::Text, [&](const AssetPtr& x) { second = x; });
    inside = false;
    EXPECT_FALSE(second);  // a stored asset still arrives on a later frame
    frame();
    EXPECT_FALSE(inside);
    // Compares pointers: the second load gets the very same object, not an equal copy.
    EXPECT_EQ(second, first);
    store.release(a);
    EXPECT_TRUE(store.isLoaded(a));  // two loads, two references
    // Releasing by pointer and by address take from the same count: 2 loads, minus one of each,
    // leaves 0.
    store.release(first);
    EXPECT_FALSE(store.isLoaded(a));
    EXPECT_EQ(first->text, "v1");  // holders keep what they have
    AssetPtr third;
    // The test still holds the old asset through two pointers, yet this load reads the file again,
    // because the store goes by its own count.
    store.load(a, AssetType::Text, [&](const AssetPtr& x) { third = x; });
    frame();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->text, "v2");
    store.release("Assets/Bundles/never/loaded");  // harmless
}

TEST_F(AssetStoreTest, TemplatesArriveWithTheirSprites) {
    std::filesystem::create_directories(dir.path / "Assets/Bundles/Images/Role");
    ASSERT_TRUE(PngIo::writeFile(checker(), (dir.path / "Assets/Bundles/Images/Role/1.png").string()));
    put("Assets/Bundles/Templates/Card.json", R"({"name": "Card", "components": [{"type": "Image", "sprite": "Images/Role/1.png"}],
        "children": [{"name": "Icon", "components": [{"type": "Image", "iconSprite": "Images/Role/1.png",
                      "frameSprites": ["Images/Missing.png"]}]}]})");
    std::shared_ptr<TemplateAsset> t;
    store.loadTemplate("Assets/Bundles/Templates/Card.json", [&](const std::shared_ptr<TemplateAsset>& x) { t = x; });
    frame();
    ASSERT_TRUE(t);
    // Three mentions, two different pictures. The map's keys are the texts as the template writes
    // them, while the sprite's address has "Assets/Bundles/" in front.
    ASSERT_EQ(t->sprites.size(), 2u);
    ASSERT_TRUE(t->sprites.at("Images/Role/1.png"));
    EXPECT_EQ(t->sprites.at("Images/Role/1.png")->address, "Assets/Bundles/Images/Role/1.png");
    // A picture that failed keeps its key with a null sprite, so a lookup with at() does not
    // throw, but its result has to be checked before use.
    EXPECT_FALSE(t->sprites.at("Images/Missing.png"));
    EXPECT_EQ(countLines("Assets/Bundles/Images/Missing.png"), 1);
    EXPECT_EQ(countLines("Templates/Card.json"), 1);  // the one line names the template too
}

TEST_F(AssetStoreTest, SkeletonsArriveWithThePicturesBesideThem) {
    std::filesystem::create_directories(dir.path / "Assets/Bundles/Characters/3");
    ASSERT_TRUE(PngIo::writeFile(checker(), (dir.path / "Assets/Bundles/Characters/3/body.png").string()));
    // Picture names are taken relative to the skeleton's own folder: "body.png" becomes
    // Assets/Bundles/Characters/3/body.png.
    put("Assets/Bundles/Characters/3/nv3.skel.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "image": "body.png"}, {"name": "eye", "bone": "root", "image": "eye.png"}]})");
    // Without a "bones" list the whole skeleton is refused, whereas a missing picture, like
    // eye.png above, costs only that picture.
    put("Assets/Bundles/Characters/bad.skel.json", R"({"slots": []})");
    AssetPtr got;
    int badCalls = 0;
    store.load("Assets/Bundles/Characters/3/nv3.skel.json", AssetType::Skeleton, [&](const AssetPtr& a) { got = a; });
    store.load("Assets/Bundles/Characters/bad.skel.json", AssetType::Skeleton, [&](const AssetPtr&) { ++badCalls; });
    frame();
    ASSERT_TRUE(got && got->skeleton && got->skeleton->data);
    const auto& data = *got->skeleton->data;
    ASSERT_TRUE(data.image("body.png"));
    EXPECT_EQ(data.image("body.png")->address, "Assets/Bundles/Characters/3/body.png");
    EXPECT_FALSE(data.image("eye.png"));
    EXPECT_EQ(countLines("Failed to load asset at path: Assets/Bundles/Characters/3/eye.png"), 1);
    EXPECT_EQ(badCalls, 0);
    EXPECT_EQ(countLines("Assets/Bundles/Characters/bad.skel.json"), 1);
}

TEST_F(AssetStoreTest, PendingCountFallsToZeroWithoutWaitingEachFrame) {
    store.setWaitEachFrame(false);
    for (int i = 0; i < 5; ++i) put("Assets/Bundles/Jsons/" + std::to_string(i), "x");
    int calls = 0;
    for (int i = 0; i < 5; ++i) store.loadText("Assets/Bundles/Jsons/" + std::to_string(i), [&](const std::string&) { ++calls; });
    // The sixth request names no file: it must leave the pending count without adding a call,
    // hence 5 calls for 6 requests.
    store.loadText("Assets/Bundles/Jsons/none", [&](const std::string&) { ++calls; });
    // The limit of 1000 turns a count that sticks above zero into a failed check instead of an
    // endless loop.
    for (int f = 0; f < 1000 && store.pendingCount() > 0; ++f) {
        store.waitIdle();
        frame();
    }
    EXPECT_EQ(store.pendingCount(), 0);
    EXPECT_EQ(calls, 5);
}

TEST_F(AssetStoreTest, APictureIsDecodedOnceWhileItIsHeld) {
    std::filesystem::create_directories(dir.path / "Assets/Bundles/Images/Role");
    ASSERT_TRUE(PngIo::writeFile(checker(), (dir.path / "Assets/Bundles/Images/Role/1.png").string()));
    ASSERT_TRUE(PngIo::writeFile(checker(), (dir.path / "Assets/Bundles/Images/Role/2.png").string()));
    put("Assets/Bundles/Templates/A.json", R"({"name": "A", "components": [{"type": "Image", "sprite": "Images/Role/1.png"}]})");
    put("Assets/Bundles/Templates/B.json", R"({"name": "B", "components": [{"type": "Image", "sprite": "Images/Role/1.png"},
        {"type": "Image", "iconSprite": "Images/Role/2.png"}]})");
    std::shared_ptr<TemplateAsset> a, b;
    SpritePtr alone;
    store.loadTemplate("Assets/Bundles/Templates/A.json", [&](const std::shared_ptr<TemplateAsset>& x) { a = x; });
    store.loadTemplate("Assets/Bundles/Templates/B.json", [&](const std::shared_ptr<TemplateAsset>& x) { b = x; });
    store.loadSprite("Assets/Bundles/Images/Role/1.png", [&](const SpritePtr& s) { alone = s; });
    frame();
    ASSERT_TRUE(a && b && alone);
    // Counts decodes since the store was made, not pictures held now, so it can only grow.
    EXPECT_EQ(store.decodedPictures(), 2);  // 1.png three times, 2.png once
    // Pointer equality again: the template's sprite and the one loaded alone share a single block
    // of pixels.
    EXPECT_EQ(a->sprites.at("Images/Role/1.png")->pixels, alone->pixels);
    EXPECT_EQ(b->sprites.at("Images/Role/1.png")->pixels, alone->pixels);
    EXPECT_EQ(alone->pixels->width, 3);
    // Once nothing holds the picture, a new load decodes it again.
    store.release("Assets/Bundles/Templates/A.json");
    store.release("Assets/Bundles/Templates/B.json");
    store.release("Assets/Bundles/Images/Role/1.png");
    // The store's references are not the only ones. If one of these pointers stayed, the pixels
    // would still be held, the next load could share them and the count would remain 2 instead of
    // 3.
    a.reset();
    b.reset();
    alone.reset();
    store.loadSprite("Assets/Bundles/Images/Role/1.png", [&](const SpritePtr& s) { alone = s; });
    frame();
    ASSERT_TRUE(alone);
    EXPECT_EQ(store.decodedPictures(), 3);
}

}  // namespace
}  // namespace eng
