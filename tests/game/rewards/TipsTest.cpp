/*
 * Checks the tips that queue up in one view: a tip stands for about a second, rises for about
 * another and is then hidden, and the next one starts when it begins to rise. Toasts and gold tips
 * share this timing but queue differently: a toast keeps each waiting text, a gold tip only the
 * newest amount. Opening an open tip view again adds to its queue instead of making a second view.
 * Time moves as the tests run frames, so they step slightly past each full second before looking.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Utf8.h"
#include "game/ui/popups/GoldTips.h"
#include "game/ui/popups/Toast.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using rewardtest::RewardsFixture;

class TipsTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        copyTemplate("Toast");
        copyTemplate("GoldTips");
    }
    // The tips now shown, with their label texts, in sibling order.
    static std::vector<std::string> shown(TipsQueueView* v) {
        // Nodes of finished tips are hidden and used again, so only active ones count, and sibling
        // order need not be the order in which the tips came.
        std::vector<std::string> out;
        eng::Node* p = v->tipsParent.get();
        for (int i = 0; p && i < p->childCount(); ++i)
            if (p->child(i)->activeSelf()) out.push_back(textAt(p->child(i)->findDeep("label")));
        return out;
    }
};

// The limit counts UTF-16 units: 13 give height 60 and 14 give 80. Twelve characters and one emoji
// are 13 characters but 12 + 2 = 14 units, so the pill is tall. The width stays 400.
TEST(ToastSize, TallPillFromFourteenUtf16Units) {
    struct Case {
        std::string text;
        int units;
        float height;
    };
    const Case cases[] = {
        {"一二三四五六七八九十一二三", 13, 60},
        {"一二三四五六七八九十一二三四", 14, 80},
        {"abcdefghijklm", 13, 60},
        {"一二三四五六七八九十一二\xF0\x9F\x8F\xAE", 14, 80},  // a lantern emoji is a surrogate pair
        {"", 0, 60},
    };
    Toast t;
    for (const auto& c : cases) {
        EXPECT_EQ(eng::utf8::utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(t.backgroundSize(c.text).y, c.height) << c.text;
        EXPECT_EQ(t.backgroundSize(c.text).x, 400) << c.text;
    }
}

TEST_F(TipsTest, ToastShowsTextUnchangedOnTheSizedPill) {
    vm->ShowToast(fw::Args{"一二三四五六七八九十一二三四"});
    // This second opening carries no text and adds no tip; it serves to get hold of the view.
    auto* toast = open<Toast>(VID::Toast);
    ASSERT_NE(toast, nullptr);
    frame();
    ASSERT_EQ(shown(toast), std::vector<std::string>{"一二三四五六七八九十一二三四"});
    eng::Node* bg = toast->tipsParent.get()->child(0)->findDeep("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->size().y, 80);
}

TEST_F(TipsTest, ToastOpenedAgainQueuesEveryTextInOrder) {
    auto* toast = open<Toast>(VID::Toast, fw::Args{"甲"});
    ASSERT_NE(toast, nullptr);
    frame();
    vm->ShowToast(fw::Args{"乙"});
    vm->ShowToast(fw::Args{"丙"});
    frames(3);
    // Still one toast view, the first text standing, two waiting.
    EXPECT_EQ(vm->openView(static_cast<int>(VID::Toast)), toast);
    EXPECT_EQ(shown(toast), std::vector<std::string>{"甲"});
    EXPECT_EQ(toast->_queue.size(), 2u);
    run(1.05f);
    EXPECT_EQ(shown(toast), (std::vector<std::string>{"甲", "乙"}));
    run(1.0f);
    // 甲 has risen and gone (丙 takes its hidden node); 丙 follows 乙; short pills for each.
    auto now = shown(toast);
    // 丙 sits in the reused first node, ahead of 乙. Sorting makes the check independent of which
    // node is reused.
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, (std::vector<std::string>{"丙", "乙"}));
    EXPECT_TRUE(toast->_queue.empty());
    eng::Node* p = toast->tipsParent.get();
    for (int i = 0; i < p->childCount(); ++i) EXPECT_EQ(p->child(i)->findDeep("bg")->size().y, 60);
    // 丙 still needs about one second to stand and one to rise, so 2.1 seconds empties the view.
    run(2.1f);
    EXPECT_TRUE(shown(toast).empty());
    EXPECT_TRUE(isOpen(VID::Toast)) << "tip views stay open for later tips";
}

// The second amount comes at about 0.5 s but starts only after 1 s, when the first begins to rise.
// Near 1.05 s both show, the first between 0 and 100 and the second still at 0; a second later
// only "+45" is left.
TEST_F(TipsTest, GoldTipHalfASecondLaterStartsWhenTheFirstRises) {
    auto* tips = open<GoldTips>(VID::GoldTips, fw::Args{20});
    ASSERT_NE(tips, nullptr);
    frame();
    ASSERT_EQ(shown(tips), std::vector<std::string>{"+20"});
    eng::Node* first = tips->tipsParent.get()->child(0);
    run(0.5f);
    vm->OpenView(VID::GoldTips, VID::UINone, fw::Args{45});
    frames(2);
    EXPECT_EQ(shown(tips), std::vector<std::string>{"+20"}) << "the second waits for the first second";
    run(0.55f);
    EXPECT_EQ(shown(tips), (std::vector<std::string>{"+20", "+45"}));
    EXPECT_GT(first->anchoredPosition.y, 0) << "the first is rising";
    EXPECT_LT(first->anchoredPosition.y, 100);
    EXPECT_EQ(tips->tipsParent.get()->child(1)->anchoredPosition.y, 0);
    run(1.0f);
    EXPECT_EQ(shown(tips), std::vector<std::string>{"+45"});
}

TEST_F(TipsTest, GoldTipsKeepOnlyTheNewestWaitingAmount) {
    auto* tips = open<GoldTips>(VID::GoldTips, fw::Args{1});
    ASSERT_NE(tips, nullptr);
    frame();
    vm->OpenView(VID::GoldTips, VID::UINone, fw::Args{2});
    frames(2);
    // An amount may come as text as well as a number. It replaces the waiting 2, and the queue
    // holds it without the plus sign, which appears only in the label.
    vm->OpenView(VID::GoldTips, VID::UINone, fw::Args{std::string("3")});
    frames(2);
    ASSERT_EQ(tips->_queue.size(), 1u);
    EXPECT_EQ(tips->_queue.front(), "3");
    run(1.05f);
    EXPECT_EQ(shown(tips), (std::vector<std::string>{"+1", "+3"}));
    run(2.1f);
    EXPECT_TRUE(shown(tips).empty());
}

// 5000000000 does not fit in 32 bits, so it shows that large amounts are not cut. 1.5 must come
// without trailing zeros, and an argument without a value gives an empty text.
TEST(TipsText, AnyArgumentShowsItsTextForm) {
    EXPECT_EQ(TipsQueueView::textOf(fw::ArgValue(86)), "86");
    EXPECT_EQ(TipsQueueView::textOf(fw::ArgValue(std::int64_t{5000000000})), "5000000000");
    EXPECT_EQ(TipsQueueView::textOf(fw::ArgValue("x2")), "x2");
    EXPECT_EQ(TipsQueueView::textOf(fw::ArgValue(1.5)), "1.5");
    EXPECT_EQ(TipsQueueView::textOf(fw::ArgValue()), "");
}

}  // namespace
