#include "app/commands/VidNames.h"

#include <array>
#include <utility>

namespace app {
namespace {
constexpr std::array<std::pair<const char*, int>, 48> kNames = {{
    {"UINone", -1}, {"HomePage", 0}, {"CangjingPavilion", 1}, {"ChatView", 2}, {"UICaseSelect", 3},
    {"UILevel1", 4}, {"UILevel2", 5}, {"UILevel3", 6}, {"UILevel4", 7}, {"UILevel5", 8},
    {"UILevelWin", 9}, {"UILevelLose", 10}, {"MainMenu", 11}, {"Toast", 12}, {"GoldTips", 13},
    {"CoinTips", 14}, {"Lottery", 15}, {"Lottery2", 16}, {"ChatFail", 17}, {"SignIn", 18},
    {"TopLayer", 19}, {"PromotionCard", 20}, {"TouchLayer", 21}, {"NotEnoughCash", 22}, {"ChatAgain", 23},
    {"Rewards", 24}, {"UIRoleInfo", 25}, {"LevelUpAni", 26}, {"PalaceCircle", 27}, {"UIDogGift", 28},
    {"UITest1", 29}, {"UITest1Res", 30}, {"UITest2", 31}, {"UITest2Res", 32}, {"UITest1Alert", 33},
    {"UITest2Alert", 34}, {"BuildPalace", 35}, {"UILevelTips", 36}, {"UISelectColor", 37}, {"LoadingScene", 38},
    {"UIGuideReward", 39}, {"InGameLoading", 40}, {"StoryAnimation", 41}, {"GetItem", 42}, {"BuyFurniture", 43},
    {"RemoveAds", 44}, {"AddGolds", 45}, {"IapRewards", 46},
}};
}  // namespace

std::optional<int> vidFromName(const std::string& name) {
    for (auto& [n, v] : kNames)
        if (name == n) return v;
    return std::nullopt;
}

std::string vidName(int vid) {
    for (auto& [n, v] : kNames)
        if (v == vid) return n;
    return std::to_string(vid);
}

}  // namespace app
