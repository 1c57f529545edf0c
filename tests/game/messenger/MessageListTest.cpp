/*
 * Tests the messenger's conversation list (Panel1) and contact list (Panel2), both as pure
 * functions and as rows built in a live scene. A scene test fills the user's roles or friends
 * first, opens MainMenu, lets frames pass and then reads the rows back. Rows are read in two ways
 * that have to agree: the panel's own role_item_list, and the active children under the row
 * container in sibling order. Clicks and dispatched events take effect over later frames, so the
 * tests run frames before checking their results.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "framework/widgets/BaseButton.h"
#include "game/mgr/TextIds.h"
#include "game/config/Events.h"
#include "game/ui/messenger/Panel1.h"
#include "game/ui/messenger/Panel2.h"
#include "game/ui/messenger/MainMenu.h"
#include "tests/game/messenger/MessengerFixture.h"

namespace {

class MessageList : public msgtest::MessengerFixture {
protected:
    // Null when the view did not open or is of another type, so callers assert on it before using
    // the panels.
    MainMenu* openMenu() { return open<MainMenu>(VID::MainMenu); }
    // The index into panels is the tab index that SelectTab takes: 0 for conversations, 1 for
    // contacts.
    Panel1* list(MainMenu* m) { return m->panels[0]->getComponent<Panel1>(); }
    Panel2* contacts(MainMenu* m) { return m->panels[1]->getComponent<Panel2>(); }
    // Reads the role id each row's button carries in customData. A dead node, a missing button or
    // a payload that is not an int gives -1, so a broken row shows up as a mismatch at its own
    // position.
    std::vector<int> rowRoles(const std::vector<eng::Weak<eng::Node>>& rows) {
        std::vector<int> ids;
        for (auto& w : rows) {
            auto* b = w.get() ? w->getComponent<fw::BaseButton>() : nullptr;
            // The pointer form of any_cast returns null on a wrong or empty type instead of
            // throwing.
            const int* id = b ? std::any_cast<int>(&b->customData) : nullptr;
            ids.push_back(id ? *id : -1);
        }
        return ids;
    }
    // Rows as the screen shows them, top to bottom.
    std::vector<eng::Node*> shownRows(Panel1* p) {
        std::vector<eng::Node*> rows;
        // The template's parent is the container of the rows. Inactive children are skipped below,
        // so hidden nodes do not count as rows.
        eng::Node* parent = p->btn_template->parent();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->activeSelf()) rows.push_back(parent->child(i));
        return rows;
    }
    // Adds a group with id 5 to the shared roles; SetUp loads the result into the records. The
    // group borrows its talk from the third configured role, which therefore must exist and have a
    // talk.
    GameData config() override {
        GameData g = chattest::fixtureConfig();
        RoleCfgData group;
        group.id = "5";
        group.name = "姐妹群";
        group.res_id = "5";
        group.group = true;
        group.role_talk_list.push_back(g.RoleCfgData[2].role_talk_list[0]);
        g.RoleCfgData.push_back(group);
        return g;
    }
    // Destroys the stored RoleData, so a pointer from an earlier meet() must not be used
    // afterwards.
    void clearRoles() { user().GetRoleList().clear(); }
};

TEST_F(MessageList, WaitingRolesComeFirstOldestOnTopThenNewestFirst) {
    clearRoles();
    meet(1, 1, 10, RoleState::Wait_to_replay);
    meet(2, 1, 20, RoleState::reply);
    meet(3, 1, 30, RoleState::STATE_WAIT);
    std::vector<int> order;
    // The three times differ, so UpdateTime is enough to identify each role in the result.
    for (RoleData* r : Panel1::displayOrder(user().GetRoleList())) order.push_back(static_cast<int>(r->UpdateTime));
    // Roles at 10 and 30 are waiting and come first in ascending order; the typing role at 20
    // follows, though it is newer than the one at 10.
    EXPECT_EQ(order, (std::vector<int>{10, 30, 20}));
    // The stored list itself is sorted newest first.
    EXPECT_EQ(user().GetRoleList()[0].UpdateTime, 30);
    EXPECT_EQ(user().GetRoleList()[2].UpdateTime, 10);

    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    Panel1* p = list(m);
    ASSERT_TRUE(p->isBuilt());
    // Times 10, 30, 20 belong to roles 1, 3, 2.
    EXPECT_EQ(rowRoles(p->role_item_list), (std::vector<int>{1, 3, 2}));
    auto rows = shownRows(p);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(text(rows[0], "name"), "小禄子");
    EXPECT_TRUE(active(rows[0], "red"));
    EXPECT_EQ(text(rows[0], "red/num"), "1");
    EXPECT_TRUE(active(rows[1], "red"));
    EXPECT_FALSE(active(rows[2], "red")) << "a typing role has nothing unread";
    EXPECT_EQ(text(rows[0], "time"), "18:00");
}

TEST_F(MessageList, EqualTimesKeepTheirStoredOrder) {
    clearRoles();
    meet(1, 1, 50, RoleState::reply);
    meet(2, 1, 50, RoleState::reply);
    meet(3, 1, 60, RoleState::STATE_END);
    std::vector<int> ids;
    for (RoleData* r : Panel1::displayOrder(user().GetRoleList())) ids.push_back(r->RoleId);
    // Time 60 leads, then the tie at 50 keeps 1 before 2. An unstable sort could swap tied rows
    // from one refresh to the next.
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
}

TEST_F(MessageList, RowTextByStateAndReply) {
    // A choose of -1 means no reply was picked; red and skull are 0 or 1, as in TalkConfig.
    struct Case {
        const char* what;
        int state;
        int choose;
        std::string reply, time;
        int red, skull;
    };
    // Line 1 of the talk is "问题1" with the replies 好 / 尚可 / 不好.
    const Case cases[] = {
        {"no reply yet", RoleState::reply, -1, "问题1", "09:30", 0, 0},
        {"reply 0 shows the role's line", RoleState::reply, 0, "问题1", "09:30", 0, 0},
        {"a later reply shows the player's words", RoleState::reply, 2, "不好", "09:30", 0, 0},
        {"awaiting", RoleState::Wait_to_replay, -1, "问题1", "18:00", 1, 0},
        {"shown, awaiting", RoleState::STATE_WAIT, -1, "问题1", "18:00", 1, 0},
        {"lost", RoleState::STATE_DEFEAT, 1, "00:00:00", "", 0, 1},
        {"won", RoleState::STATE_END, 1, "问题1", "18:00", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearRoles();
        RoleData* r = meet(3, 1, 10, c.state, 1);
        TalkRecordData& rec = r->TalkList[0].TalkRecord.back();
        rec.Choose = c.choose;
        // Differs from 18:00, so the result tells where the time came from: a typing role shows
        // this value, waiting and won roles do not, and a lost one shows no time.
        rec.PlayerTime = "09:30";
        TalkConfig cfg;
        ASSERT_TRUE(Panel1::talkConfigFor(*r, cfg));
        EXPECT_EQ(cfg.reply_label, c.reply);
        EXPECT_EQ(cfg.time_label, c.time);
        EXPECT_EQ(cfg.red_1, c.red);
        EXPECT_EQ(cfg.skull_image, c.skull);
        EXPECT_EQ(cfg.icon_image, "Profile/r/3");
        EXPECT_EQ(cfg.name_label, "华贵妃");
    }
}

TEST_F(MessageList, ShortensLongLinesAndShowsVoice) {
    const std::string eighteen = "一二三四五六七八九十一二三四五六七八";
    // The limit counts characters, not bytes: 18 Chinese characters pass whole, and a 19th is
    // replaced by "...".
    EXPECT_EQ(Panel1::shownReply(eighteen, 0), eighteen);
    EXPECT_EQ(Panel1::shownReply(eighteen + "九", 0), eighteen + "...");
    EXPECT_EQ(Panel1::shownReply("abc", 0), "abc");
    // A non-zero second argument marks a voice line: the text "abc" is dropped for the preview
    // text, which the fixture's table spells as "文" plus its id.
    EXPECT_EQ(Panel1::shownReply("abc", 7), "文" + std::to_string(TextIds::voiceLinePreview));
}

TEST_F(MessageList, LostTalkRowShowsTheSkullAndOpensTheRetryDialog) {
    clearRoles();
    // The older time, 10 against 20, puts the lost talk in the second row.
    meet(2, 1, 10, RoleState::STATE_DEFEAT, 3);
    meet(3, 1, 20, RoleState::reply, 1);
    user().GetRoleLastTalk(3, 1)->PlayerTime = "0";  // no reply time yet: the current time
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    auto rows = shownRows(list(m));
    ASSERT_EQ(rows.size(), 2u);
    eng::Node* lost = rows[1];
    EXPECT_TRUE(active(lost, "skull_image"));
    EXPECT_EQ(text(lost, "msg"), "00:00:00");
    EXPECT_FALSE(active(lost, "red"));
    EXPECT_FALSE(active(lost, "time"));
    EXPECT_FALSE(active(rows[0], "skull_image"));
    EXPECT_EQ(text(rows[0], "time"), "18:00") << "10:00 UTC is 18:00 at UTC+8";

    lost->getComponent<fw::BaseButton>()->click();
    // A click may start the opening at once or leave it queued. Counting both and expecting
    // exactly 1 also catches a dialog requested twice.
    ASSERT_EQ(vm->watingOpen.size() + (vm->isopening ? 1u : 0u), 1u);
    frames(4);
    EXPECT_NE(vm->openView(static_cast<int>(VID::ChatFail)), nullptr);
}

TEST_F(MessageList, ArrivingLineUpdatesTheRowMovesItFirstAndRings) {
    clearRoles();
    meet(3, 1, 30, RoleState::reply, 1);
    meet(2, 1, 20, RoleState::reply, 1);
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    Panel1* p = list(m);
    EXPECT_EQ(rowRoles(p->role_item_list), (std::vector<int>{3, 2}));
    fw::ObserverMgr::Instance()->DispatchEvent(events::RoleTalkReply{2, 1, 2, "12:34"});
    frames(3);
    EXPECT_EQ(rowRoles(p->role_item_list), (std::vector<int>{2, 3}));
    eng::Node* row = p->itemOf(2);
    EXPECT_EQ(text(row, "msg"), "第2句");
    EXPECT_EQ(text(row, "time"), "12:34");
    EXPECT_TRUE(active(row, "red"));
    // The same node has to move among its siblings; reordering role_item_list alone would not
    // change the screen.
    EXPECT_EQ(shownRows(p).front(), row);
    EXPECT_EQ(played("message"), 1);
    // A line for a role without a row changes nothing.
    fw::ObserverMgr::Instance()->DispatchEvent(events::RoleTalkReply{1, 1, 2, "12:35"});
    frames(3);
    EXPECT_EQ(rowRoles(p->role_item_list), (std::vector<int>{2, 3}));
    // The count runs from SetUp, so staying at 1 means the second event rang nothing.
    EXPECT_EQ(played("message"), 1);
}

TEST_F(MessageList, NewRoleGetsARowOnTop) {
    clearRoles();
    meet(3, 1, 30, RoleState::reply, 1);
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    Panel1* p = list(m);
    // The role is created while the menu is open and the test sends no event itself: the panel has
    // to pick up the change.
    user().CreateRoleById(2, 1);
    frames(2);
    EXPECT_EQ(rowRoles(p->role_item_list), (std::vector<int>{2, 3}));
    eng::Node* row = shownRows(p).front();
    EXPECT_EQ(text(row, "name"), "春桃");
    EXPECT_EQ(text(row, "msg"), "第0句");
    EXPECT_TRUE(active(row, "red"));
}

TEST_F(MessageList, RowOfARoleAtWorkOpensItsChatAndHidesTheTopBarPart) {
    clearRoles();
    meet(3, 1, 30, RoleState::STATE_WAIT, 1);
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    // Listening starts before the click, or the event that hides the top bar part could be missed.
    auto& shown = listen<events::DisplayObject>();
    shownRows(list(m)).front()->getComponent<fw::BaseButton>()->click();
    frames(6);
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(shown.back().show);
    auto* chat = dynamic_cast<ChatView*>(vm->openView(static_cast<int>(VID::ChatView)));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->role_id, 3);
    EXPECT_EQ(chat->talk_id, 1);
}

TEST_F(MessageList, ContactsArePersonsThenTheSeparatorThenGroups) {
    struct Case {
        std::vector<int> friends, shown;
    };
    // Persons keep their stored order, as {3, 1} shows, and groups move behind the separator.
    // Without a group there is no separator.
    const Case cases[] = {
        {{1, 5, 3}, {1, 3, Panel2::kSeparator, 5}},
        {{3, 1}, {3, 1}},
        {{}, {}},
        {{1, 100}, {1, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(Panel2::displayList(c.friends), c.shown);

    user().GetFriendRole() = {1, 5, 3};
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    // The contact panel is checked only after its tab is selected and frames have run.
    m->SelectTab(1);
    frames(4);
    Panel2* p = contacts(m);
    ASSERT_TRUE(p->isBuilt());
    eng::Node* content = p->scrollViewContent.get();
    std::vector<std::string> names;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->child(i)->activeSelf()) names.push_back(content->child(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"ContactRow", "ContactRow", "GroupSeparator", "ContactRow"}));
    // The separator is a child of the content but not in role_item_list, so index 2 is group 5 and
    // index 1 is role 3.
    EXPECT_EQ(rowRoles(p->role_item_list), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(text(p->role_item_list[1].get(), "name"), "华贵妃");
    // A group opens nothing; a person opens the profile card.
    p->role_item_list[2]->getComponent<fw::BaseButton>()->click();
    // This check needs an idle view manager, so the group is clicked before the person, whose
    // click leaves an opening pending.
    EXPECT_FALSE(vm->isopening || !vm->watingOpen.empty());
    p->role_item_list[1]->getComponent<fw::BaseButton>()->click();
    EXPECT_TRUE(vm->isopening || !vm->watingOpen.empty());
}

}  // namespace
