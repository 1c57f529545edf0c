// The chat's column of bubbles on a long talk: only the rows near the visible part have
// bubbles, and scrolling from the first line to the last shows every line, in order, at the
// place and with the height it has when every bubble is built.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Node.h"
#include "engine/core/Utf8.h"
#include "engine/render/PngIo.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/datas/ChatRules.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

constexpr int kLines = 5000;

// One talk of many kinds of line: short and long texts (one to four lines of bubble), system
// notices, stickers and voice clips; every other line is a question with replies of one and
// three lines.
class LongChat : public chattest::ChatFixture {
protected:
    GameData config() override {
        GameData g = chattest::fixtureConfig();
        TalkContent& t = g.RoleCfgData[2].role_talk_list[0];
        t.talk_list.clear();
        t.end_index = 1000000;
        for (int i = 0; i < 40; ++i) {
            std::string text = "第" + std::to_string(i) + "句";
            while (eng::utf8::utf16Length(text) < (i * 7) % 50) text += "宫";
            std::string longReply;
            for (int k = 0; k < 30; ++k) longReply += "长";
            TalkList l = i % 2 == 1 ? chattest::say(text, {chattest::reply("好", 10), chattest::reply(longReply, 5)}) : chattest::say(text);
            if (i == 4) l.system = true;
            if (i == 6) l.talk = chat::kStickerText;
            if (i == 8) {
                l.audioid = 7;
                l.audiotime = 3;
            }
            t.talk_list.push_back(l);
        }
        return g;
    }
    // Records of `kLines` lines cycling through the 40, every question answered.
    void fillRecord() {
        user().CreateRoleById(3, 1);
        TalkListData* talk = user().GetTalkById(3, 1);
        talk->TalkRecord.clear();
        for (int i = 0; i < kLines; ++i) {
            TalkRecordData r;
            r.Index = i % 40;
            r.Choose = r.Index % 2 == 1 ? (i / 40) % 2 : -1;
            r.RoleTime = "18:00";
            r.PlayerTime = "18:01";
            talk->TalkRecord.push_back(r);
        }
        user().GetCharaById(3)->State = RoleState::STATE_WAIT;
    }
    static std::string shownText(eng::Node* bubble) {
        for (const char* path : {"content/label", "text", "soundtalkbtn/Label"}) {
            eng::Node* n = bubble->find(path);
            if (n && n->activeInHierarchy())
                if (auto* t = n->getComponent<eng::Text>()) return t->text;
        }
        return bubble->find("chatbiaoqing") && bubble->find("chatbiaoqing")->activeSelf() ? "<sticker>" : "<none>";
    }
    static std::string rowText(const ChatRow& r) {
        switch (r.kind) {
            case ChatRow::Kind::Role:
                if (r.left.label_talk == chat::kStickerText) return "<sticker>";
                if (r.left.audio_id != 0) return std::to_string(r.left.audio_time) + "″";
                return r.left.label_talk;
            case ChatRow::Kind::Player: return r.right.label_talk;
            case ChatRow::Kind::System: return r.notice;
        }
        return "";
    }
};

TEST_F(LongChat, ScrollingThroughFiveThousandLinesShowsEveryLineInOrderWithItsSize) {
    fillRecord();
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    frames(30);
    const ChatMessageList& list = v->messages();
    // 5,000 lines and a reply to each question.
    ASSERT_EQ(list.rowCount(), kLines + kLines / 2);
    eng::Node* content = v->content();
    eng::Node* viewport = content->parent();
    const float viewHeight = viewport->size().y;
    const float contentHeight = content->size().y;
    // The column is as tall as all its rows with the group's padding and spacing (the template's
    // 92 below the last row leave room for the second-chance button).
    EXPECT_FLOAT_EQ(contentHeight, list.rowTop(list.rowCount()) - 12 + 92);
    // Opened at the end of the talk, with a few screens of bubbles at most.
    EXPECT_EQ(list.endBuilt(), list.rowCount());
    EXPECT_LT(content->childCount(), 60);

    std::map<int, float> seenHeight;  // row -> height of its bubble when it was in view
    for (float top = 0; top < contentHeight; top += viewHeight / 3) {
        content->anchoredPosition.y = top;
        frame();
        const float shown = content->anchoredPosition.y;  // the scroll view pulls back past the end
        ASSERT_FLOAT_EQ(content->size().y, contentHeight) << "a row had the wrong height before its bubble was built";
        // The built bubbles are consecutive rows, in order, each where its row is.
        int row = list.firstBuilt();
        for (int i = 0; i < content->childCount(); ++i) {
            eng::Node* b = content->child(i);
            if (b->destroyRequested()) continue;
            ASSERT_EQ(b, list.bubble(row)) << "row " << row;
            ASSERT_EQ(shownText(b), rowText(list.row(row))) << "row " << row;
            ASSERT_FLOAT_EQ(-b->anchoredPosition.y, list.rowTop(row)) << "row " << row;
            ASSERT_FLOAT_EQ(b->size().y, list.height(row)) << "row " << row;
            if (list.rowTop(row) < shown + viewHeight && list.rowTop(row) + b->size().y > shown) seenHeight[row] = b->size().y;
            ++row;
        }
        ASSERT_EQ(row, list.endBuilt());
    }
    // Every row was in view in some step.
    ASSERT_EQ(static_cast<int>(seenHeight.size()), list.rowCount());
    // Heights of the kinds of bubble: one-line texts keep the template's, long ones grow.
    // Rows: line 0, line 1 and its reply, line 2, line 3 and its reply, line 4...; 60 rows a
    // round of the 40 lines, the second round answering with the long reply.
    EXPECT_FLOAT_EQ(seenHeight[0], 170);   // "第0句"
    EXPECT_FLOAT_EQ(seenHeight[2], 100);   // the reply "好"
    EXPECT_FLOAT_EQ(seenHeight[4], 250);   // line 3: 21 characters, two lines
    EXPECT_FLOAT_EQ(seenHeight[6], 60);    // line 4, a system notice
    EXPECT_FLOAT_EQ(seenHeight[62], 300);  // the reply of 30 characters, three lines
    EXPECT_LT(content->childCount(), 60);
}

TEST_F(LongChat, ANewLineAtTheEndGetsItsBubbleAtOnce) {
    eng::Pixels portrait;
    portrait.width = portrait.height = 2;
    portrait.rgba.assign(16, 200);
    const auto png = eng::PngIo::encode(portrait);
    writeAsset("Assets/Bundles/ProfilePicture/Profile/r/3.png", std::string(png.begin(), png.end()));
    fillRecord();
    ChatView* v = openChat(3, 1);
    ASSERT_NE(v, nullptr);
    frames(30);
    const int rows = v->messages().rowCount();
    events::RoleTalkReply e;
    e.roleId = 3;
    e.talkId = 1;
    e.index = 0;
    e.time = "18:30";
    v->OnRoleReplyTalk(e);
    ASSERT_EQ(v->messages().rowCount(), rows + 1);
    eng::Node* b = v->messages().bubble(rows);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(shownText(b), "第0句");  // being typed
    frames(30);
    // Scrolled to the top, the bubbles at the end are dropped; back at the end, built again.
    v->content()->anchoredPosition.y = 0;
    frame();
    EXPECT_EQ(v->messages().bubble(rows), nullptr);
    EXPECT_EQ(v->messages().firstBuilt(), 0);
    v->content()->anchoredPosition.y = v->content()->size().y;
    frame();
    eng::Node* again = v->messages().bubble(rows);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(shownText(again), "第0句");
    // Built again, it shows the portrait this chat has loaded before in the same frame.
    EXPECT_TRUE(again->find("info/icon")->getComponent<eng::Image>()->sprite);
}

}  // namespace

namespace {

// What the chat stores: one durable save for a reply, one for a line that arrives, with the
// chat open as with it closed.
class ChatSaves : public chattest::ChatFixture {};

TEST_F(ChatSaves, AReplyAndAnArrivingLineEachSaveOnce) {
    deliverUpTo(3, 1, 1);
    user().GetData().gold = 100;
    user().SaveData();
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "chat open" : "chat closed");
        if (open) {
            // Opening the chat shows line 2, a statement: the role types on to question 3.
            ASSERT_NE(openChat(3, 1), nullptr);
            frames(30);
            tick(6);
            frames(30);
        }
        const TalkRecordData& last = user().GetTalkById(3, 1)->TalkRecord.back();
        long before = fw::LocalDataStore::recordWrites();
        user().ChatReplyRecord(3, 1, last.Index, 0);
        if (open) frames(30);
        EXPECT_EQ(fw::LocalDataStore::recordWrites() - before, 1) << "the reply";
        // The next line comes after the reply wait.
        const std::size_t lines = user().GetTalkById(3, 1)->TalkRecord.size();
        before = fw::LocalDataStore::recordWrites();
        tick(static_cast<double>(chat::kReplyWait) + 1);
        if (open) frames(30);
        ASSERT_EQ(user().GetTalkById(3, 1)->TalkRecord.size(), lines + 1);
        EXPECT_EQ(fw::LocalDataStore::recordWrites() - before, 1) << "the arriving line";
    }
}

}  // namespace
