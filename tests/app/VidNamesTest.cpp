// The runner's view names, the VID enum and the view table all come from ViewRows.def; these
// tests hold them to the numbers saves, scenarios and callers already use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/commands/VidNames.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"

TEST(VidNames, EveryRowRoundTripsAndNoNameOrValueRepeats) {
    std::set<std::string> names;
    std::set<int> values;
    for (const auto& row : app::vidNames()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(values.insert(row.value).second) << row.name;
        EXPECT_EQ(app::vidFromName(row.name), row.value) << row.name;
        EXPECT_EQ(app::vidName(row.value), row.name);
    }
    // UINone, then 0 up with no gap; every number up to 46 is in use and stays so.
    EXPECT_EQ(*values.begin(), -1);
    EXPECT_GE(*values.rbegin(), 46);
    EXPECT_EQ(values.size(), static_cast<size_t>(*values.rbegin() + 2));
}

TEST(VidNames, KeepTheEnumsNamesAndNumbers) {
    struct Case { const char* name; VID id; int value; };
    const Case cases[] = {
        {"UINone", VID::UINone, -1},          {"HomePage", VID::HomePage, 0},
        {"ChatView", VID::ChatView, 2},       {"UILevelLose", VID::UILevelLose, 10},
        {"Toast", VID::Toast, 12},            {"NotEnoughCash", VID::NotEnoughCash, 22},
        {"PalaceCircle", VID::PalaceCircle, 27}, {"UIDogGift", VID::UIDogGift, 28},
        {"UISelectColor", VID::UISelectColor, 37}, {"RemoveAds", VID::RemoveAds, 44},
        {"IapRewards", VID::IapRewards, 46},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        EXPECT_EQ(app::vidFromName(c.name), c.value) << c.name;
        EXPECT_EQ(app::vidName(c.value), c.name);
    }
}

TEST(VidNames, UnknownNamesAndNumbersAreNotViews) {
    EXPECT_EQ(app::vidFromName("chatview"), std::nullopt);
    EXPECT_EQ(app::vidFromName(""), std::nullopt);
    EXPECT_EQ(app::vidFromName("RemoveAdsView"), std::nullopt);  // the class, not the view
    EXPECT_EQ(app::vidName(1000), "1000");
    EXPECT_EQ(app::vidName(-2), "-2");
}

TEST(VidNames, EveryViewWithATemplateHasARowOfTheViewTable) {
    VIEWCF table;
    size_t withTemplate = 0;
    for (const auto& row : app::vidNames()) {
        const bool none = row.value == static_cast<int>(VID::UINone) || row.value == static_cast<int>(VID::UIDogGift);
        EXPECT_EQ(table.find(row.value) == nullptr, none) << row.name;
        withTemplate += none ? 0 : 1;
    }
    EXPECT_EQ(table.cfg.size(), withTemplate);
}
