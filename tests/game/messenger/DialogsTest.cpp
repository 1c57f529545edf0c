/*
 * Plays the messenger game's dialogs as a player would: a test puts the player record in a known
 * state, opens one view with its arguments, presses its buttons and lets frames pass. It then
 * reads the results from the record, the open views, the toasts, the log and the analytics counts.
 * Presses act at once, but closing, toasts and timers are checked after some frames, counted at 60
 * to the second. Once a view has had time to close, the tests go back to the record and leave the
 * old view pointer alone. The tap game tests add a second fixture, which fixes the rank at 2 and
 * supplies the card's picture.
 */
#include <gtest/gtest.h>

#include "engine/core/Canvas.h"
#include "engine/core/Log.h"
#include "framework/widgets/BaseButton.h"
#include "game/config/Events.h"
#include "game/ui/dialogs/ChatAgain.h"
#include "game/ui/dialogs/ChatFail.h"
#include "game/ui/dialogs/Rewards.h"
#include "game/ui/dialogs/UIRoleInfo.h"
#include "game/ui/levelup/LevelUpAni.h"
#include "game/ui/levelup/PromotionCard.h"
#include "tests/game/messenger/MessengerFixture.h"

namespace {

class Dialogs : public msgtest::MessengerFixture {
protected:
    // A button whose view is already gone cannot be pressed.
    void click(const eng::Weak<eng::Node>& n) {
        // The weak reference reads as null once the node is destroyed. A live node must carry a
        // BaseButton, because the result of the lookup is used unchecked.
        if (n.get()) n->getComponent<fw::BaseButton>()->click();
    }
    // openView only looks a view up and gives null when it is not showing; it does not open one.
    bool isOpen(VID v) { return vm->openView(static_cast<int>(v)) != nullptr; }
};

TEST_F(Dialogs, RetryForFiveGoldRestartsTheTalk) {
    // Exactly the price of one retry, so the balance must end at 0. The next test starts one
    // short, with 4.
    user().GetData().gold = 5;
    RoleData* r = meet(3, 1, 10, RoleState::STATE_DEFEAT, 5);
    // A value other than 0, so that the reset of Lover by the restart can be seen.
    r->TalkList[0].Lover = -20;
    auto* d = open<ChatFail>(VID::ChatFail, fw::Args{3, 1, false});
    ASSERT_NE(d, nullptr);
    click(d->buttonGold);
    frames(30);
    EXPECT_EQ(user().GetGold(), 0);
    // Looked up afresh, so the checks do not depend on r still pointing at the live record.
    RoleData* after = user().GetCharaById(3);
    EXPECT_EQ(after->State, RoleState::STATE_WAIT);
    ASSERT_EQ(after->TalkList[0].TalkRecord.size(), 1u);
    EXPECT_EQ(after->TalkList[0].TalkRecord[0].Index, 0);
    EXPECT_EQ(after->TalkList[0].Lover, 0);
    EXPECT_FALSE(isOpen(VID::ChatFail));
    EXPECT_TRUE(isOpen(VID::MainMenu));
}

TEST_F(Dialogs, RetryWithoutGoldOnlyTellsAndCloseKeepsTheTalkLost) {
    user().GetData().gold = 4;
    meet(3, 1, 10, RoleState::STATE_DEFEAT, 5);
    auto* d = open<ChatFail>(VID::ChatFail, fw::Args{3, 1, false});
    ASSERT_NE(d, nullptr);
    // With 4 gold against a price of 5 the press must take nothing and leave the dialog open, so
    // the player can still choose another way out.
    click(d->buttonGold);
    frames(4);
    EXPECT_EQ(lastToast(), "文21");
    EXPECT_EQ(user().GetGold(), 4);
    EXPECT_TRUE(isOpen(VID::ChatFail));
    // The lambda uses the view and its canvas unchecked, which is why the toast is asserted to be
    // open before the first call.
    auto sortOrder = [this](VID id) { return vm->openView(id)->node()->getComponent<eng::Canvas>()->sortOrder; };
    ASSERT_NE(vm->openView(VID::Toast), nullptr);
    EXPECT_GT(sortOrder(VID::Toast), sortOrder(VID::ChatFail)) << "the toast shows above the dialog";
    click(d->buttonClose);
    frames(30);
    EXPECT_FALSE(isOpen(VID::ChatFail));
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::STATE_DEFEAT);
}

TEST_F(Dialogs, RetryByVideoLogsItsPlacement) {
    meet(3, 1, 10, RoleState::STATE_DEFEAT, 5);
    // The video pays for the retry in place of gold, so this balance has to be unchanged at the
    // end while the talk restarts all the same.
    const int gold = user().GetGold();
    auto* d = open<ChatFail>(VID::ChatFail, fw::Args{3, 1, false});
    ASSERT_NE(d, nullptr);
    click(d->buttonVideo);
    frames(30);
    EXPECT_EQ(analytics("ad_chatFail"), 1);
    EXPECT_EQ(user().GetGold(), gold);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::STATE_WAIT);
}

TEST_F(Dialogs, TakeBackCountsDownAndSendsOrRecallsOnce) {
    int recorded = 0;
    auto* d = open<ChatAgain>(VID::ChatAgain, fw::Args{3, 1, fw::Callback([&] { ++recorded; })});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d->btnText.get()), "文64");  // the fixture's text has no "{0}"
    // 660 frames are eleven seconds: ten ticks and a second to spare.
    frames(60 * 11);
    EXPECT_EQ(d->time, 0) << "ten ticks of one second";
    EXPECT_EQ(text(d->btnText.get()), "文64");
    // Reaching 0 leaves the counting text in place; it is a tick that finds 0 which switches the
    // label to 文126. Setting time by hand makes this step independent of how many ticks the frames
    // above gave.
    d->time = 0;
    d->CountDown();
    EXPECT_EQ(text(d->btnText.get()), "文126");
    EXPECT_TRUE(isOpen(VID::ChatAgain)) << "the count ending does not close it";
    click(d->btnCancle);
    // No frame runs between the two presses, so this one comes straight after the first, and the
    // callback must still have run only once.
    click(d->btnCancle);
    EXPECT_EQ(recorded, 1);

    // The second callback raises the same counter, so a count that stays at 1 shows that the
    // recall did not run it.
    auto* again = open<ChatAgain>(VID::ChatAgain, fw::Args{3, 1, fw::Callback([&] { ++recorded; })}, 40);
    ASSERT_NE(again, nullptr);
    click(again->btnRecall);
    frames(30);
    EXPECT_EQ(recorded, 1) << "a reply taken back is not recorded";
    EXPECT_EQ(analytics("ad_chatAgain"), 1);
    EXPECT_FALSE(isOpen(VID::ChatAgain));
}

TEST_F(Dialogs, RewardsGrantOnlyTheMissingMapsAndTwelveGold) {
    // Map 15 is owned and equipped beforehand. Granting it again as a new map would clear isEquip,
    // since a fresh grant such as map 14 arrives unequipped.
    user().SetMapData(15, true, true);
    const int gold = user().GetGold(), award = user().GetShangciAward();
    auto* d = open<Rewards>(VID::Rewards);
    ASSERT_NE(d, nullptr);
    click(d->btnOk);
    frames(30);
    EXPECT_EQ(user().GetGold(), gold + 12);
    EXPECT_EQ(user().GetShangciAward(), award + 1);
    EXPECT_TRUE(user().GetMapData(14).isGet);
    EXPECT_FALSE(user().GetMapData(14).isEquip);
    EXPECT_TRUE(user().GetMapData(15).isEquip) << "an owned map keeps its state";
    EXPECT_TRUE(user().GetMapData(16).isGet);
    EXPECT_EQ(analytics("ad_empireRewards"), 1);
    EXPECT_FALSE(isOpen(VID::Rewards));
}

TEST_F(Dialogs, RoleCardVoiceLengthsLikesAndDescription) {
    EXPECT_EQ(UIRoleInfo::voiceSeconds(4), 12);
    EXPECT_EQ(UIRoleInfo::voiceSeconds(2), 10);
    // The role's configuration is changed in place and must be filled in before the card opens; a
    // role with no description gets no unlock button.
    data->getRoleConfig(3)->about_1 = "出身名门";
    data->getRoleConfig(3)->qinggonghao = "翊坤宫主位";
    meet(3, 1, 10, RoleState::reply, 1);
    const int gold = user().GetGold();
    auto* d = open<UIRoleInfo>(VID::UIRoleInfo, fw::Args{3});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d->soundtalkbtn.get(), "Seconds"), "6");
    EXPECT_EQ(text(d->name_label.get()), "华贵妃");
    EXPECT_EQ(text(d->qinggonghao.get()), "翊坤宫主位");
    EXPECT_TRUE(d->showinfoBtn->activeSelf());
    EXPECT_FALSE(d->detailContent->activeSelf());
    click(d->dianzanBtn);
    frames(3);
    EXPECT_EQ(lastToast(), "文36");
    click(d->dianzanBtn);
    frames(3);
    EXPECT_EQ(lastToast(), "文35");
    // Read after both presses: the first like pays 3 and the second only brings another toast, so
    // the sum is 3 and not 6.
    EXPECT_EQ(user().GetGold(), gold + 3);
    click(d->showinfoBtn);
    EXPECT_TRUE(d->detailContent->activeSelf());
    EXPECT_FALSE(d->showinfoBtn->activeSelf()) << "the unlock button no longer covers what it unlocked";
    EXPECT_EQ(analytics("ad_roleInfo"), 1);
    {
        // A second UserData, separate from the live one, shows that the unlock and the like were
        // saved and not merely set in memory.
        UserData stored;
        EXPECT_TRUE(stored.GetCharaById(3)->IsShowInfo);
        EXPECT_EQ(stored.GetCharaById(3)->IsGive, 1);
    }

    // The voice: a video once, then free; nothing while it plays.
    click(d->soundtalkbtn);
    EXPECT_EQ(analytics("ad_roldInfoSound"), 1);
    EXPECT_TRUE(d->_isPlaySound);
    click(d->soundtalkbtn);
    EXPECT_EQ(analytics("ad_roldInfoSound"), 1);
    // Seven seconds, one more than the 6 on the card's label, so the voice has ended and the next
    // press starts it again.
    frames(60 * 7);
    EXPECT_FALSE(d->_isPlaySound);
    click(d->soundtalkbtn);
    EXPECT_EQ(analytics("ad_roldInfoSound"), 1);
    EXPECT_TRUE(d->_isPlaySound);
    // IsPlaySound on the role is the lasting unlock that makes later plays free, while
    // _isPlaySound on the view tells whether the voice is running now and drops back to false when
    // it ends.
    EXPECT_TRUE(user().GetCharaById(3)->IsPlaySound);
    EXPECT_TRUE(user().GetCharaById(3)->IsShowInfo);
}

TEST_F(Dialogs, RoleWithoutDescriptionHasNoUnlockAndTheUnlockStays) {
    meet(2, 1, 10, RoleState::reply, 1);
    auto* d = open<UIRoleInfo>(VID::UIRoleInfo, fw::Args{2});
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->showinfoBtn->activeSelf());
    click(d->btn_break);
    frames(30);
    data->getRoleConfig(3)->about_1 = "出身名门";
    // Set before the card opens, as if the player had unlocked the text on an earlier visit.
    meet(3, 1, 10, RoleState::reply, 1)->IsShowInfo = true;
    d = open<UIRoleInfo>(VID::UIRoleInfo, fw::Args{3});
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->detailContent->activeSelf());
    EXPECT_EQ(text(d->detailContent.get()), "出身名门");
    EXPECT_FALSE(d->showinfoBtn->activeSelf()) << "unlocked before: no unlock button over the text";
}

TEST_F(Dialogs, RankCharacterPaths) {
    EXPECT_EQ(LevelUpAni::characterPath(8), "/8/skeleton37.skel.json");
    EXPECT_EQ(LevelUpAni::characterPath(2), "/2/nv2.skel.json");
    EXPECT_EQ(LevelUpAni::characterPath(3), "/3/nv3.skel.json");
    // The samples fit 102 plus the rank, held at 110: rank 0 gives 102, rank 8 gives 110, and rank
    // 12 gives 110 rather than 114.
    EXPECT_EQ(LevelUpAni::dialogText(0), 102);
    EXPECT_EQ(LevelUpAni::dialogText(8), 110);
    EXPECT_EQ(LevelUpAni::dialogText(12), 110);
}

TEST_F(Dialogs, LevelUpHidesCloseForThreeSecondsThenOpensTheCard) {
    user().GetData().playerLevel = 8;
    auto* v = open<LevelUpAni>(VID::LevelUpAni);
    ASSERT_NE(v, nullptr);
    bool askedRank8 = false;
    // The log is searched for the file name, so the check rests on the request and not on whether
    // the character could be loaded.
    for (const auto& l : eng::Log::lines()) askedRank8 |= l.find("Characters/8/skeleton37.skel.json") != std::string::npos;
    EXPECT_TRUE(askedRank8) << "the rank-8 character is asked for by its own file name";
    EXPECT_FALSE(v->closebtn->activeSelf());
    frames(60 * 2);
    EXPECT_FALSE(v->closebtn->activeSelf());
    // Together with the 120 frames above this makes 190, about 3.2 seconds, just past the three
    // for which the button stays hidden.
    frames(70);
    EXPECT_TRUE(v->closebtn->activeSelf());
    frames(60 * 10);
    EXPECT_FALSE(v->isTyping());
    EXPECT_EQ(text(v->talklabel.get()), "文110");
    click(v->closebtn);
    frames(40);
    EXPECT_FALSE(isOpen(VID::LevelUpAni));
    // The cast gives null both when no card is open and when the view is of another type, so one
    // assertion covers both.
    auto* card = dynamic_cast<PromotionCard*>(vm->openView(static_cast<int>(VID::PromotionCard)));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->_hasButton);
    EXPECT_EQ(card->_level, 8);
}

class TapGame : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        user().GetData().playerLevel = 2;
    }
    // With empty args the card is played for its reward; with a rank in them it is only shown.
    PromotionCard* openCard(fw::Args args = {}) {
        writeAsset("Assets/Bundles/Images/Role/2.png", png());
        return open<PromotionCard>(VID::PromotionCard, std::move(args), 10);
    }
    static std::string png();
};

std::string TapGame::png() {
    // A 1 x 1 PNG.
    static const unsigned char bytes[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
                                          0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F,
                                          0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
                                          0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00,
                                          0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed because the data holds zero bytes; built from the pointer alone, the
    // string would end after the first eight.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

TEST_F(TapGame, QuickTapsRevealTheClaimButtons) {
    auto* c = openCard();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->oleProgress->activeSelf()) << "the veil is over the figure";
    ASSERT_TRUE(c->clickShow->activeSelf());
    EXPECT_FALSE(c->simplegetbtn->activeSelf());
    // 30 ms apart: about 33 taps a second against a refill of 0.1 a second.
    for (int i = 0; i < 19; ++i) {
        click(c->clickShow);
        frames(2);
    }
    EXPECT_FALSE(c->isWon()) << "nineteen taps leave some of the veil";
    // The win may come before the last of these taps. Any left over must not win again, so the
    // sound is counted once.
    for (int i = 0; i < 5; ++i) {
        click(c->clickShow);
        frames(2);
    }
    EXPECT_TRUE(c->isWon());
    EXPECT_EQ(played("success"), 1);
    frames(15);
    EXPECT_TRUE(c->simplegetbtn->activeSelf());
    EXPECT_TRUE(c->doublelinqubtn->activeSelf());
    EXPECT_FALSE(c->clickShow->activeSelf());
    const int gold = user().GetGold();
    auto& home = listen<events::RefreshHome>();
    click(c->doublelinqubtn);
    // Closing an unclaimed card pays 10, as the next test shows. After the double claim it must
    // add nothing: 20 in all, not 30.
    click(c->btnClose);
    EXPECT_EQ(user().GetGold(), gold + 20) << "one claim per card";
    EXPECT_EQ(analytics("ad_promotionCard"), 1);
    EXPECT_EQ(home.size(), 1u);
}

TEST_F(TapGame, OneTapASecondNeverWins) {
    auto* c = openCard();
    ASSERT_NE(c, nullptr);
    // A second of refill gives back 0.1, more than one tap takes, so even after a minute the veil
    // is nearly whole.
    for (int i = 0; i < 60; ++i) {
        click(c->clickShow);
        frames(60);
    }
    EXPECT_FALSE(c->isWon());
    EXPECT_GT(c->_progress, 0.9f);
    EXPECT_FALSE(c->simplegetbtn->activeSelf());
    // Closing still pays the plain reward.
    const int gold = user().GetGold();
    click(c->btnClose);
    EXPECT_EQ(user().GetGold(), gold + 10);
}

TEST_F(TapGame, CardOfTheCollectionIsForViewingOnly) {
    // The rank in the arguments makes this the viewing card: no veil, no tapping, and closing it
    // does not pay the 10 that a played card gives.
    auto* c = openCard(fw::Args{2});
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->_hasButton);
    EXPECT_FALSE(c->clickShow->activeSelf());
    EXPECT_FALSE(c->simplegetbtn->activeSelf());
    EXPECT_FALSE(c->oleProgress->activeSelf());
    EXPECT_TRUE(c->role->activeSelf());
    const int gold = user().GetGold();
    click(c->btnClose);
    EXPECT_EQ(user().GetGold(), gold);
}

}  // namespace
