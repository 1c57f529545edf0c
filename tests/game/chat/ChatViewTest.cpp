/*
 * Drives the chat screen through a talk and checks what the player would see: bubbles, the reply
 * panel, waits, prices and dialogs. A typical test changes the talk's content first, delivers
 * lines into the record, opens the view, then runs frames or calls the view's handlers. The view
 * and the test share the user record, so several tests set a role's State, NextTime or gold
 * directly and look at how the screen follows. Tests that open a view in a loop close it and run
 * two frames before the next pass. The template height and typewriter tests stand apart and need
 * no fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "framework/jobs/JobScheduler.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/config/Events.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/datas/ChatRules.h"
#include "game/ui/chat/ChatLayout.h"
#include "game/ui/chat/ChatRoleBubble.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

class ChatScreen : public chattest::ChatFixture {
protected:
    std::string textOf(eng::Node* n, const char* path) {
        eng::Node* t = n ? n->find(path) : nullptr;
        auto* label = t ? t->getComponent<eng::Text>() : nullptr;
        return label ? label->text : "<none>";
    }
    // Reply rows are children of choices in reply order. The view must not be null: unlike textOf,
    // nothing is checked here.
    eng::Node* choice(ChatView* v, int i) { return v->choices.get()->child(i); }
    void settle() { frames(30); }  // 0.5 s: every 0.2 s move is done
};

TEST_F(ChatScreen, OpeningBuildsTheBubblesOfTheRecordInOrder) {
    TalkContent* cfg = data->getRoleTalkById(3, 1);
    // The content has to change before the line is delivered and the view opened, since the
    // bubbles are built from it.
    cfg->talk_list[2].system = true;
    cfg->talk_list[2].talk = "华贵妃已加入聊天";
    deliverUpTo(3, 1, 1);
    user().ChatReplyRecord(3, 1, 1, 0);
    tick(25);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    eng::Node* c = v->content();
    ASSERT_EQ(c->childCount(), 4);  // line 0, line 1, the reply, the system notice (line 2)
    EXPECT_EQ(textOf(c->child(0), "content/label"), "第0句");
    EXPECT_EQ(textOf(c->child(0), "info/name"), "华贵妃");
    EXPECT_EQ(textOf(c->child(0), "info/timeLbl"), "18:00");
    EXPECT_EQ(textOf(c->child(2), "content/label"), "好");
    EXPECT_EQ(textOf(c->child(3), "text"), "华贵妃已加入聊天");
    // Two role lines on the left and one reply on the right make three of the four children; the
    // system notice belongs to neither list.
    EXPECT_EQ(v->left_talk_sprite_list.size(), 2u);
    EXPECT_EQ(v->right_talk_sprite_list.size(), 1u);
    // The path "." does not lead back to the node itself, hence the direct component read on the
    // next line.
    EXPECT_EQ(textOf(v->role_name.get(), "."), "<none>");
    EXPECT_EQ(v->role_name->getComponent<eng::Text>()->text, "华贵妃");
    EXPECT_EQ(v->_progressLbl->getComponent<eng::Text>()->text, "10");
    // The bar is filled by score over maximum: the one recorded reply brings 10 of 60, about 0.17.
    EXPECT_FLOAT_EQ(v->_progressImg->getComponent<eng::Image>()->fillAmount, 10.0f / 60.0f);
    // The system notice needs no reply: the role types on.
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::reply);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, now() + 5);
}

TEST_F(ChatScreen, ReplyPanelMovesToItsRowPositions) {
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    settle();
    EXPECT_FLOAT_EQ(v->chooseFrame->anchoredPosition.y, -250);
    EXPECT_EQ(v->_chooseFrameState, ChatView::ChooseFrameState::Hide);
    // Ending on 0 covers the way down from three rows and leaves the panel hidden, the state from
    // which the reply button opens it below.
    for (int n : {1, 2, 3, 0}) {
        SCOPED_TRACE(n);
        v->MoveChooseFrame(n, false);
        settle();
        EXPECT_EQ(v->extNum(), n);
        // The table is indexed by the number of open rows, with entry 0 for the hidden panel.
        EXPECT_FLOAT_EQ(v->chooseFrame->anchoredPosition.y, chat::kChooseFrameY[static_cast<std::size_t>(n)]);
        EXPECT_EQ(v->_chooseFrameState, n == 0 ? ChatView::ChooseFrameState::Hide : ChatView::ChooseFrameState::Show);
    }
    // The reply button opens the panel to the number of replies of the line.
    v->OnClickReply(nullptr);
    settle();
    EXPECT_EQ(v->extNum(), 3);
    EXPECT_EQ(textOf(choice(v, 2), "Text"), "不好");
}

// Opened to n rows, the panel shows its first n replies whole above the bottom bar and keeps
// the others under it: no reply is half hidden by the bar.
TEST_F(ChatScreen, OpenRowsStandClearOfTheBottomBar) {
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    eng::Node* bar = v->node()->find("BottomBar");
    ASSERT_NE(bar, nullptr);
    // World y grows upwards, so yMax is the bar's top edge and a row's y is its lower edge.
    const float barTop = eng::worldBounds(bar).yMax();
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        v->MoveChooseFrame(n, false);
        settle();
        for (int i = 0; i < 3; ++i) {
            const eng::Rect row = eng::worldBounds(choice(v, i));
            // With n = 2, the lower edges of rows 0 and 1 must lie at least 4 units over the bar's
            // top, while the top edge of row 2 may reach the bar's top but not pass it.
            if (i < n) EXPECT_GE(row.y, barTop + 4) << "row " << i << " spans " << row.y << ".." << row.yMax();
            else EXPECT_LE(row.yMax(), barTop) << "row " << i << " peeks over the bar";
        }
    }
}

TEST_F(ChatScreen, HelpHidesLowRepliesFirstNegativeThenNineOrLess) {
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    v->OnClickReply(nullptr);
    settle();
    eng::Node* help = v->helpIcon();
    ASSERT_TRUE(help->activeSelf()) << "a line with three replies offers help while the panel is open";
    v->OnHelpGranted();
    EXPECT_TRUE(choice(v, 0)->activeSelf());
    EXPECT_TRUE(choice(v, 1)->activeSelf());
    EXPECT_FALSE(choice(v, 2)->activeSelf()) << "score -10";
    EXPECT_TRUE(help->activeSelf()) << "a second help is still offered";
    v->OnHelpGranted();
    EXPECT_TRUE(choice(v, 0)->activeSelf());
    EXPECT_FALSE(choice(v, 1)->activeSelf()) << "score 5";
    EXPECT_FALSE(help->activeSelf());
}

TEST_F(ChatScreen, LineWithOneReplyNeverShowsHelp) {
    // Cuts the replies from three to one before the view reads the line.
    data->getRoleTalkById(3, 1)->talk_list[1].choose_list.resize(1);
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    // The button is pressed twice, so that an icon switched on by a second press would be caught
    // as well.
    for (int i = 0; i < 2; ++i) {
        v->OnClickReply(nullptr);
        settle();
        EXPECT_FALSE(v->helpIcon()->activeSelf());
    }
}

TEST_F(ChatScreen, SecondChanceShowsOnlyForLongWaitsOfTheTalkShown) {
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    struct Case {
        int state;
        std::int64_t wait;
        bool shown;
    };
    // Waits of 4 and 3 seconds stand on both sides of the limit. The last case keeps the long wait
    // of the first but changes the state, which alone must hide the button.
    for (const Case& c : {Case{RoleState::reply, 25, true}, Case{RoleState::reply, 4, true}, Case{RoleState::reply, 3, false},
                          Case{RoleState::STATE_WAIT, 25, false}}) {
        SCOPED_TRACE(c.wait);
        user().GetCharaById(3)->State = c.state;
        user().GetCharaById(3)->NextTime = now() + c.wait;
        // State and NextTime were written straight into the record, so the view is told to look at
        // them again by hand.
        v->SetSecondVisible();
        EXPECT_EQ(v->btn_second->activeSelf(), c.shown);
    }
    // The loop's last case left the role in STATE_WAIT; the grant needs a role that is still due
    // to reply.
    user().GetCharaById(3)->State = RoleState::reply;
    user().GetCharaById(3)->NextTime = now() + 25;
    v->OnSecondGranted();
    EXPECT_FALSE(v->btn_second->activeSelf());
    EXPECT_TRUE(user().GetTalkById(3, 1)->isCanSecend);
    EXPECT_TRUE(eng::Log::contains("LotEvent ad_btnSecond"));
}

TEST_F(ChatScreen, ARoleAwayForHoursShowsWhenHerLineComesInsteadOfTyping) {
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    // Reads the label anew at each call, because the text changes between the checks.
    auto typing = [&] { return textOf(v->replayWaitNode.get(), "Typing"); };
    // The countdown as it reads now, or as it read at the refresh up to a second ago.
    auto showsAway = [&] {
        // NextTime is a point in time, so the seconds left shrink as the clock moves and must be
        // worked out at the moment of the check.
        const std::int64_t left = user().GetCharaById(3)->NextTime - now();
        for (std::int64_t l : {left, left + 1})
            if (typing() == TextStrUtils::Format(TextStrUtils::GetString(312), {"华贵妃", fw::TimeUtils::SecondToHourStr(l)}))
                return true;
        return false;
    };
    const std::string typingText = TextStrUtils::GetString(152);
    user().GetCharaById(3)->State = RoleState::reply;
    user().GetCharaById(3)->NextTime = now() + 25;
    frames(70);  // a second and more: the panel is refreshed once a second
    EXPECT_EQ(typing(), typingText) << "a short wait: she is typing";
    // The 30 spare seconds keep the minutes stable while frames run: 28830 s reads 08:00:30, and a
    // second or two less still has 08:00. With exactly eight hours it would soon read 07:59.
    user().GetCharaById(3)->NextTime = now() + 8 * 3600 + 30;
    frames(70);
    EXPECT_TRUE(showsAway()) << typing();
    EXPECT_NE(typing().find(" 08:00:"), std::string::npos) << typing();
    EXPECT_TRUE(v->btn_second->activeSelf()) << "the second chance follows the wait without a line arriving";
    // Moves the clock but not NextTime, so 14430 s or slightly less remain and the countdown has
    // to follow without a new line or state.
    clockPtr->advance(4 * 3600);
    frames(70);
    EXPECT_TRUE(showsAway()) << typing();
    EXPECT_NE(typing().find(" 04:00:"), std::string::npos) << typing();
    user().GetCharaById(3)->NextTime = now() + 60;
    frames(70);
    EXPECT_EQ(typing(), typingText) << "a minute or less is typing again";
}

// Role 3's talk opens with a break in the story: 8 hours before her next line.
class ChatScreenLongWait : public ChatScreen {
protected:
    GameData config() override {
        GameData g = chattest::fixtureConfig();
        g.RoleCfgData[2].role_talk_list[0].talk_list[0].nextReplyTime = 8 * 3600;
        return g;
    }
};

TEST_F(ChatScreenLongWait, OpeningTheChatOfARoleAwayOpensThePanelWithTheCountdown) {
    deliverUpTo(3, 1, 0);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    settle();
    // extNum counts open rows, not replies on offer: the panel stands at its full three rows while
    // the role's next line is still to come.
    EXPECT_EQ(v->extNum(), 3) << "the waiting panel is open";
    EXPECT_TRUE(v->replayWaitNode->activeSelf());
    EXPECT_TRUE(v->btn_second->activeSelf());
    const std::string shown = textOf(v->replayWaitNode.get(), "Typing");
    EXPECT_EQ(shown, TextStrUtils::Format(TextStrUtils::GetString(312), {"华贵妃", "08:00:00"}));
}

// At the two points checked the price is 6 gold for each hour left: 8 hours cost 48 and 6 hours
// cost 36.
TEST_F(ChatScreenLongWait, TheHurryButtonShowsTheNightsPriceAsItRunsDownAndATapPaysIt) {
    deliverUpTo(3, 1, 0);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    settle();
    auto price = [&] { return textOf(v->replayWaitNode.get(), "btnReplyNow/Cost"); };
    EXPECT_EQ(price(), "48") << "eight hours left";
    clockPtr->advance(2 * 3600);
    // The price is redrawn with the panel's refresh once a second, so 70 frames make sure that one
    // has passed since the clock moved.
    frames(70);
    EXPECT_EQ(price(), "36") << "six hours left";
    // Short of the price: nothing is paid and she stays away.
    user().GetData().gold = 35;
    // 35 is one gold below the price of 36. The due time is kept to show that a refused tap leaves
    // the wait as it was, too.
    const std::int64_t due = user().GetCharaById(3)->NextTime;
    v->OnClickReplyNow(nullptr);
    EXPECT_EQ(user().GetGold(), 35);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, due);
    user().GetData().gold = 100;
    v->OnClickReplyNow(nullptr);
    // 100 - 36 = 64.
    EXPECT_EQ(user().GetGold(), 64) << "the tap pays what the button showed";
    // 0 lies before any current time, so the next line is due at once.
    EXPECT_EQ(user().GetCharaById(3)->NextTime, 0);
}

TEST_F(ChatScreen, TakeBackIsOfferedForLowEarlyRepliesOfOtherRoles) {
    struct Case {
        int role, index, choose;
        bool offered;
    };
    // Scores 6 and 5 are put on both sides of the limit for a low reply. They are set before the
    // loop, since delivery and view work from this content.
    TalkContent* t3 = data->getRoleTalkById(3, 1);
    t3->talk_list[1].choose_list[1].score = 6;
    t3->talk_list[3].choose_list[1].score = 5;
    const Case cases[] = {
        {1, 3, 2, false},  // the first role: never
        {3, 1, 1, false},  // score 6
        {3, 3, 1, true},   // score 5 at line 3
        {3, 3, 2, true},   // negative
        {3, 3, 0, false},  // score 10
        {3, 9, 2, false},  // line 9 is too late
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + "/" + std::to_string(c.index) + "/" + std::to_string(c.choose));
        deliverUpTo(c.role, 1, c.index);
        ChatView* v = openChat(c.role, 1);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->offersTakeBack(c.choose), c.offered);
        // Without this, the message of an earlier case would still be in the log and be taken for
        // this one's.
        eng::Log::clear();
        const int gold = user().GetGold();
        v->OnChoose(c.choose);
        frames(3);
        // The dialog cannot open in this test, so the log line about view 23 is the sign that it
        // was asked for.
        EXPECT_EQ(eng::Log::contains("Could not open view 23"), c.offered) << "the take-back dialog is asked for";
        // A recorded reply costs gold. While the dialog is pending nothing is recorded, so the
        // amount must stay the same.
        EXPECT_EQ(user().GetGold() < gold, !c.offered) << "recorded only without the dialog";
        v->CloseView();
        frames(2);
    }
}

TEST_F(ChatScreen, AnsweringTheEighthLineOpensTheRewardsAgainAfterARetry) {
    // Replies cost gold, so the player gets enough for both attempts.
    user().GetData().gold = 100;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        deliverUpTo(1, 1, 7);  // eight records
        ChatView* v = openChat(1, 1);
        ASSERT_NE(v, nullptr);
        // Clears the first attempt's message about view 24; the second attempt has to ask for the
        // dialog itself.
        eng::Log::clear();
        v->OnChoose(0);
        frames(3);
        EXPECT_TRUE(eng::Log::contains("Could not open view 24")) << "the rewards dialog is asked for";
        v->CloseView();
        frames(2);
        // The reset leaves one record, not an empty talk, and the second pass delivers up to the
        // eighth line again from there.
        user().ResetTalkRecord(1, 1);
        EXPECT_EQ(user().GetTalkById(1, 1)->TalkRecord.size(), 1u);
    }
}

// A bubble template's height comes from its "size"; one no row can have (a text, a negative
// height, a number beyond float's range) gives none, never an undefined conversion.
TEST(ChatTemplateHeight, ASizeThatIsNoHeightGivesNone) {
    struct Case {
        const char* json;
        float height;
    };
    // The height is the second entry of "size". 1e300 is a valid double but too large for a float,
    // "170" in quotes is text, [170] has no second entry, and the last three rows have no list
    // under "size" at all.
    const Case cases[] = {
        {R"({"size": [640, 170]})", 170}, {R"({"size": [640, 0]})", 0},      {R"({"size": [640, -5]})", 0},
        {R"({"size": [640, 1e300]})", 0}, {R"({"size": [640, "170"]})", 0}, {R"({"size": [170]})", 0},
        {R"({"size": 170})", 0},          {R"({})", 0},                      {R"([640, 170])", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chat::templateHeight(nlohmann::ordered_json::parse(c.json)), c.height) << c.json;
}

TEST_F(ChatScreen, BubbleHeightsFollowTheLength) {
    struct Case {
        int chars;
        float roleHeight, playerHeight;
        bool fixedWidth;
    };
    // The lengths sit where the layout steps: 14 is the last to keep a label of free width, 15 the
    // first with the fixed one, and 29 is 2 x 14 + 1. The role's bubble goes 170, 250, 290, the
    // player's grows by 100 at each step.
    const Case cases[] = {{14, 170, 100, false}, {15, 250, 200, true}, {29, 290, 300, true}};
    TalkContent* cfg = data->getRoleTalkById(3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chars);
        std::string text;
        // Each of these characters takes three bytes in UTF-8 but counts once for the layout: 14
        // of them are 42 bytes, so a length in bytes would pick the wrong height.
        for (int i = 0; i < c.chars; ++i) text += "宫";
        cfg->talk_list[1].talk = text;
        cfg->talk_list[1].choose_list[0].talk = text;
        user().ResetTalkRecord(3, 1);
        deliverUpTo(3, 1, 1);
        // Writes the answer straight into the record, so opening the view builds the player's
        // bubble without going through OnChoose.
        user().GetRoleLastTalk(3, 1)->Choose = 0;
        ChatView* v = openChat(3, 1);
        ASSERT_NE(v, nullptr);
        eng::Node* role = v->content()->child(1);
        eng::Node* player = v->content()->child(2);
        EXPECT_FLOAT_EQ(role->size().y, c.roleHeight);
        EXPECT_FLOAT_EQ(player->size().y, c.playerHeight);
        const float w = role->find("content/label")->size().x;
        if (c.fixedWidth)
            EXPECT_FLOAT_EQ(w, chat::kFixedLabelWidth);
        else
            EXPECT_LT(w, chat::kFixedLabelWidth);
        v->CloseView();
        frames(2);
    }
    // One unit for the letter, two for the emoji as a surrogate pair, one for the Chinese
    // character: 4.
    EXPECT_EQ(eng::utf8::utf16Length("a😀宫"), 4) << "a character outside the BMP counts twice";
}

TEST_F(ChatScreen, StickerAndVoiceLines) {
    TalkContent* cfg = data->getRoleTalkById(3, 1);
    // This text alone makes the line a sticker; no other field of the line is changed.
    cfg->talk_list[0].talk = "表情";
    cfg->talk_list[2].talk = "本宫今日心情甚好";
    cfg->talk_list[2].audioid = 7;
    cfg->talk_list[2].audiotime = 3;
    cfg->talk_list[4].audioid = 8;  // no length given
    deliverUpTo(3, 1, 4);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    // No reply bubbles are in between here, so a bubble's child index is its line's index.
    eng::Node* sticker = v->content()->child(0);
    EXPECT_FALSE(sticker->find("content")->activeSelf());
    EXPECT_TRUE(sticker->find("chatbiaoqing")->activeSelf());
    eng::Node* voice = v->content()->child(2);
    EXPECT_FALSE(voice->find("content")->activeSelf());
    EXPECT_TRUE(voice->find("soundtalkbtn")->activeSelf());
    EXPECT_EQ(textOf(voice, "soundtalkbtn/Label"), "3″");
    EXPECT_EQ(textOf(v->content()->child(4), "soundtalkbtn/Label"), TextStrUtils::GetString(TextIds::voiceLinePreview))
        << "length 0 keeps the template's text";

    auto* bubble = voice->getComponent<ChatRoleBubble>();
    bubble->onSoundClick(nullptr);
    EXPECT_TRUE(v->isPlaySound);
    frames(60);
    bubble->onSoundClick(nullptr);  // still playing: ignored, so the clear stays at 3 s
    // 60 + 121 = 181 frames, just over 3 s after the first click. Had the second click started the
    // clip anew, only about 2 of its 3 s would be over and isPlaySound would still be set.
    frames(121);
    EXPECT_FALSE(v->isPlaySound) << "free again after the clip's length";

    bubble->onTurnTextClick(nullptr);
    EXPECT_TRUE(voice->find("soundtext")->activeSelf());
    frames(60);
    EXPECT_EQ(textOf(voice, "soundtext/text"), "本宫今日心情甚好");
}

TEST_F(ChatScreen, LiveLinesAndRepliesAddBubblesAndTheHurrySkipsTheWait) {
    user().GetData().gold = 20;
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->content()->childCount(), 2);
    v->OnChoose(0);
    EXPECT_EQ(v->content()->childCount(), 3);
    settle();
    EXPECT_TRUE(v->btn_second->activeSelf()) << "25 seconds to wait";
    EXPECT_TRUE(v->replayWaitNode->activeSelf()) << "the role is typing";
    EXPECT_EQ(v->btnReplyNow->find("Cost")->getComponent<eng::Text>()->text, "4") << "a short wait's price";
    v->OnClickReplyNow(nullptr);
    // 20 gold less 4 for the hurry would leave 16; the other 2 went on the reply chosen above.
    EXPECT_EQ(user().GetGold(), 14);
    tick(1);
    ASSERT_EQ(v->content()->childCount(), 4) << "the next line arrives within one tick";
    // Line 2 needs no reply: with the wait skipped, line 3 follows on the next tick.
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::reply);
    tick(1);
    ASSERT_EQ(v->content()->childCount(), 5);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::STATE_WAIT) << "line 3 asks a question";
    settle();
    EXPECT_FALSE(v->replayWaitNode->activeSelf());
    // The newest line is typed out.
    eng::Node* label = v->content()->child(4)->find("content/label");
    // The finished text is compared after settle(), since a live line is typed letter by letter
    // and would be cut short earlier.
    EXPECT_EQ(label->getComponent<eng::Text>()->text, "问题3");
}

TEST_F(ChatScreen, ScoreBarTurnsMagentaAtFifty) {
    deliverUpTo(3, 1, 1);
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    auto* bar = v->_progressImg->getComponent<eng::Image>();
    // The event carries role, talk, score and maximum. No frame runs before the checks, so the
    // view must update during the dispatch.
    fw::ObserverMgr::Instance()->DispatchEvent(events::ChatProgress{3, 1, 50, 60});
    EXPECT_FLOAT_EQ(bar->fillAmount, 50.0f / 60.0f);
    EXPECT_FLOAT_EQ(bar->color.g, 0.0f);
    EXPECT_EQ(v->_progressLbl->getComponent<eng::Text>()->text, "50");
    // One point less brings green back to 1: the colour follows the current score and does not
    // stay once 50 was reached.
    fw::ObserverMgr::Instance()->DispatchEvent(events::ChatProgress{3, 1, 49, 60});
    EXPECT_FLOAT_EQ(bar->color.g, 1.0f);
    // Taken by mistake, this event would set the label to "0".
    fw::ObserverMgr::Instance()->DispatchEvent(events::ChatProgress{2, 1, 0, 60});
    EXPECT_EQ(v->_progressLbl->getComponent<eng::Text>()->text, "49") << "another role's score is ignored";
}

TEST(Typewriter, TypesLetterByLetterAndANewTextStopsTheOld) {
    // The world is global and there is no fixture to empty it, so the test clears it before and
    // after itself.
    eng::World::get().clear();
    eng::Node* n = eng::Node::create("label");
    auto* label = n->addComponent<eng::Text>();
    auto* tw = n->addComponent<TypewriterEffect>();
    tw->typingSpeed = 0.1f;
    std::vector<std::string> done;
    tw->onTypingCompleted = [&done](const std::string& s) { done.push_back(s); };
    tw->StartTypeText("春花秋月", 0.2f);
    // Half of the 0.2 s delay. The next update completes it and shows the first letter at once,
    // without another 0.1 s for typing.
    tw->onUpdate(0.1f);
    EXPECT_EQ(label->text, "") << "still waiting";
    tw->onUpdate(0.1f);
    EXPECT_EQ(label->text, "春");
    tw->onUpdate(0.1f);
    EXPECT_EQ(label->text, "春花");
    // With no delay the first letter appears inside the call, before any update. The old text
    // stops at two of its four letters.
    tw->StartTypeText("夏雨", 0);
    EXPECT_EQ(label->text, "夏");
    // One update would finish the two letters; the other four show that completion is reported
    // once and not again on later updates.
    for (int i = 0; i < 5; ++i) tw->onUpdate(0.1f);
    EXPECT_EQ(label->text, "夏雨");
    EXPECT_EQ(done, std::vector<std::string>{"夏雨"}) << "the stopped text never completes";
    tw->ClearText();
    EXPECT_EQ(label->text, "");
    eng::World::get().clear();
}

}  // namespace
