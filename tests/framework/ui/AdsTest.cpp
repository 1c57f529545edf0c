/*
 * Drives the ad calls of AdsUtils against three platforms and watches rewards, touch blocking,
 * analytics and toasts. The desktop platform answers inside the call, the Android one through a
 * test bridge whose answer is delivered on a later frame, and the simulated one through a screen
 * the player must sit out. The platform choice, waiting answers and toast texts are static, so the
 * fixture resets them for each test. Views, sound and the ads manager are set up before a test
 * swaps the platform.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageUtils.h"
#include "framework/widgets/BaseButton.h"
#include "framework/ads/NativeBridge.h"
#include "framework/ads/PlatformAndroid.h"
#include "framework/ads/PlatformEditor.h"
#include "framework/ads/PlatformSimulated.h"
#include "framework/ads/SimulatedAdScreen.h"
#include "tests/doubles/TestNativeBridge.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/AudioCF.h"
#include "game/config/VIEWCF.h"
#include "game/ui/common/AdHandler.h"
#include "tests/framework/ui/UiFixture.h"

namespace {

// Takes the place of the real toast view and records the first argument of each opening. The list
// is static because the test holds no pointer to the instances, and so it must be emptied between
// tests.
class ToastProbe : public fw::IView {
public:
    void Init(const fw::Args& list) override { texts.push_back(list.getString(0)); }
    static inline std::vector<std::string> texts;
};

class AdsTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        fw::NativeBridge::clearAnswers();
        ToastProbe::texts.clear();
        // The registry takes a name once per process; every test of the run shares it.
        static const bool registered = (eng::ComponentRegistry::get().registerType<ToastProbe>("ToastProbe"), true);
        (void)registered;
        // The type in this template must equal the name registered above, or the toast would open
        // without the probe.
        writeAsset("Assets/Bundles/Templates/Toast.json", R"({"name": "Toast", "components": [{"type": "ToastProbe"}]})");
        fw::ViewMgr::Create()->init(uiRoot, nullptr, nullptr, VIEWCF());
        fw::SFXMgr::Create()->init(uiRoot, AudioCF());
        // Clears a platform chosen by an earlier test before Init() picks one, so that each test
        // starts on the default.
        fw::AdsManager::usePlatform(nullptr);
        fw::AdsManager::Create()->Init();
        fw::AdsUtils::Create();
        // listen() hands back the list it goes on filling; blockValues() reads it later through
        // this pointer.
        blocks = &listen<fw::BlockTouch>();
    }
    void TearDown() override {
        fw::AdsManager::usePlatform(nullptr);
        fw::NativeBridge::clearAnswers();
        UiFixture::TearDown();
    }
    int analytics(const std::string& name) {
        int n = 0;
        for (auto& e : settings->analytics()) n += e.name == name;
        return n;
    }
    // Gives the block events in the order sent: true then false is one ad that blocked touches and
    // released them.
    std::vector<bool> blockValues() {
        std::vector<bool> v;
        for (auto& a : *blocks) v.push_back(a.block);
        return v;
    }
    std::vector<fw::BlockTouch>* blocks = nullptr;
};

TEST_F(AdsTest, DesktopRewardSucceedsInsideTheCall) {
    EXPECT_NE(dynamic_cast<fw::PlatformEditor*>(fw::AdsManager::Instance()->platform()), nullptr);
    int rewards = 0;
    std::vector<bool> blocksAtReward;
    // The state is sampled inside the callback, because the order matters: touches are released
    // and isWatchingAd is cleared before the reward code runs. Checks after the call could not
    // tell that.
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [&] {
        ++rewards;
        blocksAtReward = blockValues();
        EXPECT_FALSE(fw::AdsUtils::isWatchingAd);
    });
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(blocksAtReward, (std::vector<bool>{true, false}));
    EXPECT_EQ(analytics("ad_total"), 1);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [&] { ++rewards; });
    EXPECT_EQ(analytics("ad_total"), 2) << "once per success, not once-only";
    // A toast needs frames to open, so these are run before its absence is checked.
    frames(3);
    EXPECT_TRUE(ToastProbe::texts.empty());
}

// The stand-in's lines are for the log file, not for a player's terminal.
TEST_F(AdsTest, DesktopBannerAndInterstitialLogTheirLines) {
    // Capture has to begin before the calls and end before the checks. The row of equals signs is
    // common to all three log lines, so one search of the terminal text covers them.
    testing::internal::CaptureStderr();
    fw::AdsUtils::ShowBanner(AdType::Any);
    fw::AdsUtils::HideBanner();
    fw::AdsUtils::ShowInsert(AdType::Any);
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(logCount("======播放banner======"), 1);
    EXPECT_EQ(logCount("======隐藏banner======"), 1);
    EXPECT_EQ(logCount("======播放插屏广告======"), 1);
    EXPECT_EQ(terminal.find("======"), std::string::npos) << terminal;
}

class AndroidAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The base SetUp() must have run, since it creates the manager used below. The handler has
        // to exist before an ad is shown: it is the component the video answer is passed to.
        handler = eng::Node::create("AdHandler")->addComponent<AdHandler>();
        // Shared with the platform, so the test can still change the answer and read the recorded
        // calls after handing it over.
        bridge = std::make_shared<fw::TestNativeBridge>("true");
        fw::AdsManager::Instance()->setPlatform(std::make_unique<fw::PlatformAndroid>(bridge));
    }
    AdHandler* handler = nullptr;
    std::shared_ptr<fw::TestNativeBridge> bridge;
};

TEST_F(AndroidAdsTest, AnswerArrivesOnALaterFrame) {
    ASSERT_EQ(AdHandler::instance(), handler);
    int rewards = 0;
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [&] { ++rewards; });
    // Until a frame runs there is no reward, the ad counts as being watched and touches stay
    // blocked. The frame below delivers the answer and undoes all of this.
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(fw::AdsUtils::isWatchingAd);
    EXPECT_EQ(blockValues(), (std::vector<bool>{true}));
    ASSERT_EQ(bridge->calls().size(), 1u);
    EXPECT_EQ(bridge->calls()[0], (std::pair<std::string, std::string>{"ShowRewardVideo", ""}));
    frame();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(fw::AdsUtils::isWatchingAd);
    EXPECT_EQ(blockValues(), (std::vector<bool>{true, false}));
    EXPECT_EQ(analytics("ad_total"), 1);
}

TEST_F(AndroidAdsTest, AnswerFalseGivesNoRewardAndTheNoAdToast) {
    // Must be set before the ad is shown. A refusal still releases the touches, but it calls the
    // failure callback and records no ad_total.
    bridge->setAnswer("false");
    int rewards = 0, fails = 0;
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [&] { ++rewards; }, [&] { ++fails; });
    frames(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(blockValues(), (std::vector<bool>{true, false}));
    EXPECT_EQ(analytics("ad_total"), 0);
    EXPECT_EQ(ToastProbe::texts, (std::vector<std::string>{fw::AdsUtils::kNoAd})) << "no table loaded: the built-in text";
}

// The toast is the game's text of the table in the script shown, never a text of its own.
TEST_F(AndroidAdsTest, NoAdToastTakesTheTableTextOfTheScriptShown) {
    // Reads currentLan at the time of each lookup, so switching the language between two ads
    // changes the text. Ids other than 313 have no text.
    eng::Text::setTextIdResolver([](int id) -> std::optional<std::string> {
        if (id != 313) return std::nullopt;
        return fw::LanguageUtils::currentLan == "zh-Hant" ? "暫無影片" : "暂无视频";
    });
    // These settings are static and are put back by hand below. The checks in between use EXPECT,
    // which does not leave the test, so the restoring lines are reached.
    const int savedId = fw::AdsUtils::noAdTextId;
    const std::string savedLan = fw::LanguageUtils::currentLan;
    fw::AdsUtils::noAdTextId = 313;
    bridge->setAnswer("false");
    for (const char* lan : {"zh-Hans", "zh-Hant"}) {
        fw::LanguageUtils::currentLan = lan;
        fw::AdsUtils::ShowRewardVideo(AdType::Any, [] {});
        frames(3);
        fw::ViewMgr::Instance()->CloseViewById(VID::Toast);  // the next toast opens anew
        frames(3);
    }
    EXPECT_EQ(ToastProbe::texts, (std::vector<std::string>{"暂无视频", "暫無影片"}));
    fw::AdsUtils::noAdTextId = savedId;
    fw::LanguageUtils::currentLan = savedLan;
    eng::Text::setTextIdResolver({});
}

TEST_F(AndroidAdsTest, BridgeCallsAndTracking) {
    fw::AdsUtils::ShowBanner(AdType::Any);
    fw::AdsUtils::HideBanner();
    fw::AdsUtils::ShowInsert(AdType::Any);
    // Tracking goes to the same bridge as the ads, with the event name as its argument; the ad
    // calls pass an empty one.
    fw::FBUtils::LotEvent("ad_lottery1", false);
    using Call = std::pair<std::string, std::string>;
    EXPECT_EQ(bridge->calls(), (std::vector<Call>{{"ShowBanner", ""}, {"HideBanner", ""}, {"ShowInsert", ""},
                                                  {"TrackEvent", "ad_lottery1"}}));
}

TEST_F(AndroidAdsTest, AnswerWithoutAStoredCallbackIsIgnored) {
    // First the handler is called directly, then an answer goes through the queue. The queue must
    // be empty afterwards, or the stray answer could reward the next ad.
    handler->OnVideoReward("true");
    fw::NativeBridge::postVideoAnswer("true");
    frames(2);
    EXPECT_EQ(fw::NativeBridge::pendingAnswers(), 0);
}

TEST_F(AdsTest, SimulatedScreenRewardsOnlyAfterItsCountdown) {
    ASSERT_TRUE(fw::AdsManager::usePlatformByName("simulated"));
    // An unknown name returns false and leaves the earlier choice in place: Init() below still
    // gives the simulated screen. The platform already made is dropped first, so that Init() makes
    // a new one.
    EXPECT_FALSE(fw::AdsManager::usePlatformByName("nonsense"));
    fw::AdsManager::Instance()->setPlatform(nullptr);
    fw::AdsManager::Instance()->Init();
    int rewards = 0;
    // Looked up afresh on each use, because closing the ad removes the node.
    auto screen = [&] { return uiRoot->findChild("SimulatedAd"); };

    fw::AdsUtils::ShowRewardVideo(AdType::Any, [&] { ++rewards; });
    ASSERT_NE(screen(), nullptr);
    frames(10, 0.1f);
    screen()->findDeep("BtnClose")->getComponent<fw::BaseButton>()->click();
    frames(3);
    EXPECT_EQ(rewards, 0) << "closed after 1 s of 5";
    EXPECT_EQ(ToastProbe::texts, (std::vector<std::string>{fw::AdsUtils::kNoAd}));
    EXPECT_EQ(screen(), nullptr);

    fw::AdsUtils::ShowRewardVideo(AdType::Any, [&] { ++rewards; });
    // 52 frames of 0.1 s are 5.2 s, just past the countdown of 5 s. The reward is then expected
    // inside the click, without another frame.
    frames(52, 0.1f);
    screen()->findDeep("BtnClose")->getComponent<fw::BaseButton>()->click();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(blockValues(), (std::vector<bool>{true, false, true, false}));
}

}  // namespace
