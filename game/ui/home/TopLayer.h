#pragma once
// The bar over every screen: the gold counter (which lags behind the record while gold pieces
// fly to it), the button group with the gold wheel and the online reward with its countdown.
// Five online rewards a day, each after its wait; the wait restarts at every start of the game.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/config/Events.h"

namespace eng {
class Node;
struct TemplateAsset;
class Tween;
}  // namespace eng
class ButtonRotate;
class OnlineRewardDefinition;
class UserData;

class TopLayer : public fw::IView {
public:
    // Full-screen on the UI root: the view manager places views by their pivot at the world
    // origin, which is the root's corner, so the view puts itself back on its parent's centre.
    void Init(const fw::Args&) override;
    static constexpr int kPieces = 15;
    static constexpr int kLastLevel = 5;
    static constexpr float kCountTime = 0.5f;
    static constexpr float kStartDrop = 200;  // pieces start this far below the fly panel
    static constexpr int kWaitText = 5, kClaimText = 6;
    static constexpr int kCannotOpenText = 55;  // "not open yet"

    // Template references.
    eng::Weak<eng::Node> btnGoldRect, iconNode, teGoldNum, flyGoldPanel, btnLottery, btnOnLineReward, onLineTimeText;
    std::shared_ptr<eng::TemplateAsset> gameObjGold;  // the model of one flying piece
    OnlineRewardDefinition* onlineRewardDefinition = nullptr;

    UserData* _userData = nullptr;
    int _curTeTargetGoldNum = 0;
    eng::Vec2 _homePos{0, -120};
    eng::Vec2 _gamePos{0, -120};
    // Where the side buttons sit while the messenger is open: side by side, smaller, in the bar's
    // empty left part, so that they cover no row of the message list (anchored at the top left).
    eng::Vec2 _gameGroupPos{84, -60};
    eng::Vec2 _gameRewardPos{180, 0};  // the online reward beside the wheel, in the group
    float _gameGroupScale = 0.75f;
    // Their home place, as the template put them.
    eng::Vec2 _homeGroupPos, _homeGroupAnchor{1, 1}, _homeRewardPos;
    bool isGetReward = false;
    std::int64_t onlinetime = 0;
    eng::Weak<eng::Node> _displayGb;
    eng::Weak<ButtonRotate> buttonRotate;
    bool _isGameUIOpen = false;
    bool _hiddenForOpen = false;  // the side buttons were hidden for a view that has not opened yet
    bool _groupWanted = true;     // what the last DisplayObject asked for; a popup above hides it anyway
    std::string tipsText, tipsText2;

    // Pieces 1..14 carry a / 15 each and piece 15 the rest.
    static std::array<int, kPieces> SplitShares(int amount);

    void RefreshTeGoldNum(int targetNum, bool isPlayAni);
    void CheckCanSign();
    void UpdateOnlineReward();
    void UpdateLayer();
    // The number the counter shows now (mid count-up too).
    int shownGold() const;
    // Pieces in the air.
    int flyingCount() const { return _flying; }

    // Events.
    void OnChangeUserGold(const events::UserGoldChanged& e);
    void OnUpdateDiamond(const events::UpdateDiamond& e);
    void OnOpenUI(const events::ViewOpened& e);
    void OnCloseUI(const events::ViewClosed& e);
    // A view could not open: say so, and give back what was put away for it.
    void OnOpenFailed(const events::ViewOpenFailed& e);
    // Whether the home page is the screen on top (only the bar, tips and loading above it).
    static bool homeOnTop();
    // Whether a view the side buttons would cover is open (anything but the home page, the
    // messenger, the bar's own layers, tips and toasts): the buttons hide while it is.
    static bool popupOpen();
    // The bar as the home page shows it: side buttons, counter in its home place.
    void ShowHomeBar();
    void DisplayObject(const events::DisplayObject& e);
    void OnRefreshLanguage();

    // Buttons.
    void OnClickGold(eng::Node*);
    void OnClickLottery(eng::Node*);
    void OnClickOnlineReward(eng::Node*);

    void onFirstShown() override;
    void onDestroyed() override;
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;

private:
    void FlyPieces(int amount);
    void OnPieceLanded(eng::Node* piece, int share, const std::shared_ptr<int>& landed);
    void setGoldText(int value);
    void setCounterPos(eng::Vec2 p);
    // Shows the side buttons when they are wanted and no popup is open, with their wiggle.
    void applyGroup();
    // The side buttons in their home place or in the messenger's bar.
    void placeGroup(bool inMenu);
    int rewardOf(int level) const;
    int minutesOf(int level) const;
    eng::Node* pieceFactory(eng::Node* parent) const;

    std::shared_ptr<eng::Tween> _countTween;
    int _flying = 0;
};
