/*
 * Renders one chat screen headlessly to a PNG, using the built assets and the shipped game data in
 * place of the fixture's own. The talk is first advanced through user(), then opened as a view, so
 * the bubbles come from records that already exist. Without the built art the test skips.
 */
#include <gtest/gtest.h>

#include "engine/core/Canvas.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderBackend.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

// The chat screen drawn with the built art and the real talks, mid-talk with the replies
// open; the picture goes to the build folder for people to look at.
class ChatShot : public chattest::ChatFixture {
protected:
    void SetUp() override {
        const std::string assets = std::string(PALACE_BUILD_DIR) + "/assets";
        if (!std::filesystem::exists(assets + "/Assets/Bundles/Images/ui/bubble_role.png"))
            GTEST_SKIP() << "the art is not built (make palace_art palace_templates)";
        // Runs only after the skip check, so a skipped test leaves `built` null and TearDown
        // returns early.
        ChatFixture::SetUp();
        built = std::make_unique<eng::AssetStore>(assets);
        built->install();
        built->setWaitEachFrame(true);
        fw::ResLoader::setStore(built.get());
    }
    void TearDown() override {
        if (!built) return;
        backend.reset();
        // The loader must point back at the fixture's store before `built`, which it holds by raw
        // pointer, is destroyed.
        fw::ResLoader::setStore(store);
        ChatFixture::TearDown();
        built.reset();
    }
    GameData config() override {
        std::ifstream in(std::string(PALACE_SOURCE_DIR) + "/content/data/Main.json");
        std::stringstream ss;
        ss << in.rdbuf();
        GameData g;
        rec::Notes notes;
        EXPECT_TRUE(rec::readText(ss.str(), g, notes));
        return g;
    }
    std::unique_ptr<eng::AssetStore> built;
    std::unique_ptr<eng::RenderBackend> backend;
};

TEST_F(ChatShot, MidTalkWithTheRepliesOpen) {
    backend = eng::RenderBackend::createHeadless(750, 1334);
    ASSERT_NE(backend, nullptr);
    uiRoot->addComponent<eng::Canvas>();
    uiRoot->addComponent<eng::CanvasScaler>();
    uiRoot->setSize({750, 1334});
    user().GetData().gold = 40;
    user().ChatReplyRecord(1, 1, 0, 0);  // line 0 needs no reply: ignored
    deliverUpTo(1, 1, 1);
    user().ChatReplyRecord(1, 1, 1, 0);
    tick(2);
    user().SetRoleState(1, RoleState::reply);
    tick(3);
    ChatView* v = openChat(1, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->content()->childCount(), 5);
    v->OnClickReply(nullptr);
    frames(90);
    const std::string out = std::string(PALACE_BUILD_DIR) + "/chat-shot.png";
    backend->drawFrame();
    ASSERT_TRUE(backend->saveScreenshot(out));
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

}  // namespace
