/*
 * Checks the rules that tie a case number to its level view, win button, texts, pictures and event
 * names, and the way unlocks and revealed answers are recorded. The functions in cases are called
 * directly and need no set-up. The CaseRecords tests go through UserSaveUtil, whose
 * InitSaveLocalData has to succeed before the case data is used. There caseLv selects the case
 * that the tips calls act on, while an unlock names its case itself.
 */
#include <gtest/gtest.h>

#include "game/config/VID.h"
#include "game/datas/CaseRules.h"
#include "game/mgr/UserSaveUtil.h"
#include "tests/game/data/DataFixture.h"

using cases::NextButton;

TEST(CaseRules, CasesMapToTheirLevelViewsAndBack) {
    EXPECT_EQ(cases::levelViewOf(1), static_cast<int>(VID::UILevel1));
    EXPECT_EQ(cases::levelViewOf(5), static_cast<int>(VID::UILevel5));
    // The two directions report "none" differently: a case without a view gives -1, a view without
    // a case gives 0.
    EXPECT_EQ(cases::levelViewOf(0), -1);
    EXPECT_EQ(cases::levelViewOf(6), -1);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(cases::caseOfLevelView(cases::levelViewOf(n)), n);
    EXPECT_EQ(cases::caseOfLevelView(static_cast<int>(VID::UICaseSelect)), 0);
    EXPECT_EQ(cases::caseOfLevelView(static_cast<int>(VID::UILevelWin)), 0);
}

TEST(CaseRules, TheWinViewsNextButtonHasThreeForms) {
    struct Case {
        int caseLv;
        bool nextOpen;
        NextButton want;
    } table[] = {
        {1, false, NextButton::Advert}, {1, true, NextButton::Plain},   {2, true, NextButton::Plain},
        {4, false, NextButton::Advert}, {5, false, NextButton::Hidden}, {5, true, NextButton::Hidden},
        {6, true, NextButton::Hidden},
    };
    // The last case is decided before nextOpen is looked at: case 5 hides the button even when the
    // flag is true, and so does 6.
    for (const Case& c : table)
        EXPECT_EQ(cases::nextButtonForm(c.caseLv, c.nextOpen), c.want) << "case " << c.caseLv << " next open " << c.nextOpen;
}

TEST(CaseRules, AnswersPicturesAndAnalyticsNames) {
    // The text number is 96 plus the case, 96 + 5 = 101, and 0 stands for no text.
    EXPECT_EQ(cases::tipsAnswerText(1), 97);
    EXPECT_EQ(cases::tipsAnswerText(5), 101);
    EXPECT_EQ(cases::tipsAnswerText(0), 0);
    EXPECT_EQ(cases::tipsAnswerText(6), 0);
    EXPECT_EQ(cases::casePicturePath(2, true), "/Levels/zh/2.png");
    EXPECT_EQ(cases::casePicturePath(2, false), "/Levels/fz/2.png");
    EXPECT_EQ(cases::winEventName(3), "levelWin_3");
    EXPECT_EQ(cases::loseEventName(3), "levelLose_3");
    EXPECT_EQ(cases::selectEventName(4, "item3"), "level_4_select_item3");
}

// A name that is not one of the level's items gives no index, so it runs no reaction (the
// first two levels used to run the previous choice, which could win).
TEST(CaseRules, OnlyTheLevelsOwnItemNamesAreItems) {
    // Names count from 1 and indices from 0. The second argument is the level's item count, so
    // item4 is index 3 among four items and no item among three.
    EXPECT_EQ(cases::itemIndexOf("item1", 4), 0);
    EXPECT_EQ(cases::itemIndexOf("item4", 4), 3);
    EXPECT_EQ(cases::itemIndexOf("item4", 3), -1);
    EXPECT_EQ(cases::itemIndexOf("item0", 3), -1);
    EXPECT_EQ(cases::itemIndexOf("tips", 3), -1);
    EXPECT_EQ(cases::itemIndexOf("", 3), -1);
}

namespace {
class CaseRecords : public DataFixture {};
}  // namespace

TEST_F(CaseRecords, UnlockingSavesThenAnnouncesTheListRefresh) {
    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    bool storedWhenAnnounced = false;
    fw::ObserverMgr::Instance()->AddEventListener<events::RefreshCaseSelect>(fw::Listener::fromLambda(this, [&] {
        // The cache is read at the moment the event arrives, so the flag proves the order:
        // announced before saving, the record would not yet hold the unlock. A missing record
        // counts as not stored.
        storedWhenAnnounced = fw::CacheUtils::getData("CaseData").value_or("").find("\"2\":true") != std::string::npos;
        // Here events is the fixture's list of strings, while events:: above still names the
        // namespace, because a name before :: is looked up only among namespaces and types.
        events.push_back("refresh");
    }));
    save->GetCaseData()->SetIsUnlock(2);
    EXPECT_EQ(events, std::vector<std::string>{"refresh"});
    EXPECT_TRUE(storedWhenAnnounced);
}

// The answers revealed are kept for cases 1 ... 5 in this run only; a case number past the
// table (the win view counts on past the last case) neither reads nor writes outside it.
TEST_F(CaseRecords, TipsRecordPerCaseAndNotPastTheLastOne) {
    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    save->caseLv = 2;
    save->SetTipsRecord();
    // Moving to case 3 and back shows that the record belongs to the case and is not one flag for
    // the whole run.
    save->caseLv = 3;
    EXPECT_FALSE(save->GetTipsRecord());
    save->caseLv = 2;
    EXPECT_TRUE(save->GetTipsRecord());
    save->caseLv = 6;
    save->SetTipsRecord();
    EXPECT_FALSE(save->GetTipsRecord());
    // The table is indexed by the case number itself. Reading all five after the write for case 6
    // shows that it was not redirected to a valid case.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(save->caseTipsRecord[static_cast<std::size_t>(n)], n == 2) << n;
}
