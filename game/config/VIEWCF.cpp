#include "game/config/VIEWCF.h"

#include "framework/configs/CustomBundle.h"
#include "game/config/OrderLayer.h"

VIEWCF::VIEWCF() {
    const std::string& T = fw::CustomBundle::Templates;
    auto row = [&](VID id, const char* name, OrderLayer layer) { cfg.emplace(static_cast<int>(id), fw::ViewConf(T, name, layer)); };
    row(VID::HomePage, "HomePage", OrderLayer::Main);
    row(VID::CangjingPavilion, "CangjingPavilion", OrderLayer::pop);
    row(VID::ChatView, "ChatView", OrderLayer::pop);
    row(VID::UICaseSelect, "Levels/UICaseSelect", OrderLayer::pop);
    row(VID::UILevel1, "Levels/UILevel1", OrderLayer::pop);
    row(VID::UILevel2, "Levels/UILevel2", OrderLayer::pop);
    row(VID::UILevel3, "Levels/UILevel3", OrderLayer::pop);
    row(VID::UILevel4, "Levels/UILevel4", OrderLayer::pop);
    row(VID::UILevel5, "Levels/UILevel5", OrderLayer::pop);
    row(VID::UILevelWin, "Levels/UILevelWin", OrderLayer::pop);
    row(VID::UILevelLose, "Levels/UILevelLose", OrderLayer::pop);
    row(VID::MainMenu, "MainMenu", OrderLayer::pop);
    row(VID::Toast, "Toast", OrderLayer::tip);
    row(VID::GoldTips, "GoldTips", OrderLayer::tip);
    row(VID::CoinTips, "CoinTips", OrderLayer::tip);
    row(VID::Lottery, "Lottery", OrderLayer::pop2);
    row(VID::Lottery2, "Lottery2", OrderLayer::pop2);
    row(VID::ChatFail, "ChatFail", OrderLayer::touch);
    row(VID::SignIn, "SignIn", OrderLayer::pop);
    row(VID::TopLayer, "TopLayer", OrderLayer::top);
    row(VID::PromotionCard, "PromotionCard", OrderLayer::pop);
    row(VID::TouchLayer, "TouchLayer", OrderLayer::top);
    row(VID::NotEnoughCash, "NotEnoughCash", OrderLayer::pop2);
    row(VID::ChatAgain, "ChatAgain", OrderLayer::pop2);
    row(VID::Rewards, "Rewards", OrderLayer::pop2);
    row(VID::UIRoleInfo, "UIRoleInfo", OrderLayer::pop);
    row(VID::LevelUpAni, "LevelUpAni", OrderLayer::pop);
    row(VID::PalaceCircle, "PalaceCircle", OrderLayer::pop2);
    // UIDogGift has no template and so no row.
    row(VID::UITest1, "UITest1", OrderLayer::pop);
    row(VID::UITest1Res, "UITest1Res", OrderLayer::pop);
    row(VID::UITest2, "UITest2", OrderLayer::pop);
    row(VID::UITest2Res, "UITest2Res", OrderLayer::pop);
    row(VID::UITest1Alert, "UITest1Alert", OrderLayer::pop);
    row(VID::UITest2Alert, "UITest2Alert", OrderLayer::pop);
    row(VID::BuildPalace, "BuildPalace", OrderLayer::pop);
    row(VID::UILevelTips, "Levels/UILevelTips", OrderLayer::pop);
    row(VID::UISelectColor, "house/UISelectColor", OrderLayer::pop);
    row(VID::LoadingScene, "LoadingScene", OrderLayer::pop2);
    row(VID::UIGuideReward, "UIGuideReward", OrderLayer::pop2);
    row(VID::InGameLoading, "InGameLoading", OrderLayer::tip2);
    row(VID::StoryAnimation, "StoryAnimation", OrderLayer::pop2);
    row(VID::GetItem, "GetItem", OrderLayer::pop2);
    row(VID::BuyFurniture, "Iaps/BuyFurniture", OrderLayer::pop2);
    row(VID::RemoveAds, "Iaps/RemoveAds", OrderLayer::pop2);
    row(VID::AddGolds, "Iaps/AddGolds", OrderLayer::pop2);
    row(VID::IapRewards, "Iaps/IapRewards", OrderLayer::pop2);
}
