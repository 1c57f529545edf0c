/*
 * Keeps the bar in step with gold, view and language events. A gain flies as pieces whose landings
 * raise the counter share by share, while a spend counts straight to the record. Whether the
 * button group shows depends on two facts, the last DisplayObject request and popupOpen(), and
 * applyGroup combines them; opening and closing views also move the counter and group between home
 * and menu places. The online reward keeps its due time in onlinetime, which UpdateLayer compares
 * with the clock. The home places must be captured in onFirstShown before an event moves the
 * group.
 */
#include "game/ui/home/TopLayer.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/Props.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/pools/NodePoolManager.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/time/TimeUtils.h"
#include "game/config/Events.h"
#include "game/config/OrderLayer.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/SaturatingSum.h"
#include "game/ui/home/widgets/ButtonRotate.h"
#include "game/ui/home/widgets/FlyControl.h"
#include "game/definitions/OnlineRewardDefinition.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(TopLayer)

namespace {

// Null when the node is gone or carries no Text, so callers test the result before using it.
eng::Text* textOf(const eng::Weak<eng::Node>& n) {
    eng::Node* node = n.get();
    return node ? node->getComponent<eng::Text>() : nullptr;
}

// A template node without a BaseButton gets one here, so a plain picture or label can be made
// clickable; a null node is skipped.
void bindButton(eng::Node* n, fw::UIEventProxy handler) {
    if (!n) return;
    auto* b = n->getComponent<fw::BaseButton>();
    if (!b) b = n->addComponent<fw::BaseButton>();
    b->AddEvent(std::move(handler));
}

OnlineData* online() {
    auto* save = UserSaveUtil::Instance();
    return save ? save->GetOnlineData() : nullptr;
}

}  // namespace

// The last piece takes what integer division leaves, so the shares add up to the amount exactly.
// For 100 the share is 6: fourteen pieces carry 84 and the last 16. For 7 the share is 0 and the
// last piece carries all 7.
std::array<int, TopLayer::kPieces> TopLayer::SplitShares(int amount) {
    std::array<int, kPieces> out{};
    const int share = amount / kPieces;
    for (int i = 0; i < kPieces - 1; ++i) out[static_cast<size_t>(i)] = share;
    out[kPieces - 1] = amount - (kPieces - 1) * share;
    return out;
}

void TopLayer::readProps(const eng::Props& props) {
    IView::readProps(props);
    // Each member's current value is handed in as the fallback, so the defaults in the header hold
    // for keys the template leaves out.
    _homePos = props.getVec2("_homePos", _homePos);
    _gamePos = props.getVec2("_gamePos", _gamePos);
    _gameGroupPos = props.getVec2("_gameGroupPos", _gameGroupPos);
    _gameRewardPos = props.getVec2("_gameRewardPos", _gameRewardPos);
    _gameGroupScale = props.getFloat("_gameGroupScale", _gameGroupScale);
    // The piece's model is a node description kept in the view's own values; its pictures
    // were loaded with the template.
    if (props.has("gameObjGold") && props.json()["gameObjGold"].is_object()) {
        // The sprite names are collected from the description itself, and each is paired with the
        // picture the props hold under that name. The resulting asset carries everything a pool
        // needs to build pieces. Without a gameObjGold object the pointer stays null and
        // onFirstShown sets no template.
        const auto& j = props.json()["gameObjGold"];
        std::vector<std::string> names;
        eng::TemplateLoader::collectSprites(j, names);
        std::map<std::string, eng::SpritePtr> sprites;
        for (const auto& name : names) sprites[name] = props.sprite(name);
        gameObjGold = std::make_shared<eng::TemplateAsset>(eng::TemplateAsset{"TopLayer/gameObjGold", j, std::move(sprites)});
    }
}

const eng::FieldTable* TopLayer::fields() const {
    static const eng::Fields<TopLayer> table{
        {"btnGoldRect", &TopLayer::btnGoldRect},
        {"iconNode", &TopLayer::iconNode},
        {"teGoldNum", &TopLayer::teGoldNum},
        {"flyGoldPanel", &TopLayer::flyGoldPanel},
        {"btnLottery", &TopLayer::btnLottery},
        {"btnOnLineReward", &TopLayer::btnOnLineReward},
        {"onLineTimeText", &TopLayer::onLineTimeText},
    };
    return &table;
}

// The level is used as the array index directly, with no minus one, so paying level 5 takes an
// array of at least six entries. A missing definition or a level outside the array gives 0.
// minutesOf follows the same rule.
int TopLayer::rewardOf(int level) const {
    if (!onlineRewardDefinition || level < 0 || level >= static_cast<int>(onlineRewardDefinition->RewardsArray.size())) return 0;
    return onlineRewardDefinition->RewardsArray[static_cast<size_t>(level)];
}

int TopLayer::minutesOf(int level) const {
    if (!onlineRewardDefinition || level < 0 || level >= static_cast<int>(onlineRewardDefinition->TimesArray.size())) return 0;
    return onlineRewardDefinition->TimesArray[static_cast<size_t>(level)];
}

void TopLayer::onFirstShown() {
    if (!onlineRewardDefinition) onlineRewardDefinition = OnlineRewardDefinition::Instance();
    if (auto* save = UserSaveUtil::Instance()) _userData = save->GetUserData();
    tipsText = TextStrUtils::GetString(kWaitText);
    tipsText2 = TextStrUtils::GetString(kClaimText);

    // The pool gets its model before the gold observer is registered, so the first gain can
    // already draw pieces from it.
    if (auto* pools = fw::NodePoolManager::Instance()) {
        fw::BaseNodePool* pool = pools->CreatNodePool(fw::NodePoolName::Gold);
        if (pool && gameObjGold) pool->setTemplate(gameObjGold);
    }
    // The group is whatever node holds the lottery button. Its place and anchor are read now,
    // while they are still the template's; once placeGroup(true) has run, the menu values would be
    // taken for home.
    if (eng::Node* lottery = btnLottery.get()) {
        _displayGb = eng::Weak<eng::Node>(lottery->parent());
        if (eng::Node* group = lottery->parent()) _homeGroupPos = group->anchoredPosition, _homeGroupAnchor = group->anchorMin;
        if (eng::Node* reward = btnOnLineReward.get()) _homeRewardPos = reward->anchoredPosition;
        if (eng::Node* group = _displayGb.get())
            if (auto* rot = group->getComponentInChildren<ButtonRotate>(true)) buttonRotate = eng::Weak<ButtonRotate>(rot);
    }
    // Sets the target as well as the label, without a count-up. Landing pieces add to that target,
    // so it has to start from the record and not from 0.
    RefreshTeGoldNum(_userData ? _userData->GetGold() : 0, false);

    RegisterObserver(fw::Listener::bind(this, &TopLayer::OnChangeUserGold));
    RegisterObserver(fw::Listener::bind(this, &TopLayer::OnUpdateDiamond));
    RegisterObserver(fw::Listener::bind(this, &TopLayer::OnOpenUI));
    RegisterObserver(fw::Listener::bind(this, &TopLayer::OnCloseUI));
    RegisterObserver(fw::Listener::bind(this, &TopLayer::OnOpenFailed));
    RegisterObserver(fw::Listener::bind(this, &TopLayer::DisplayObject));
    RegisterObserver<events::RefreshLanguage>(fw::Listener::bind(this, &TopLayer::OnRefreshLanguage));
    // The handler goes on the parent of the number, so the area around the digits reacts too.
    if (eng::Node* num = teGoldNum.get()) bindButton(num->parent(), fw::Listener::bind(this, &TopLayer::OnClickGold));
    bindButton(btnLottery.get(), fw::Listener::bind(this, &TopLayer::OnClickLottery));
    bindButton(btnOnLineReward.get(), fw::Listener::bind(this, &TopLayer::OnClickOnlineReward));

    // UpdateOnlineReward comes before UpdateLayer because it fills onlinetime. With the initial 0
    // the time left would be negative and the reward would count as due at once.
    CheckCanSign();
    UpdateOnlineReward();
    UpdateLayer();
    // Ended with the view: IView cancels its jobs on close and destroy.
    Schedule(fw::Listener::bind(this, &TopLayer::UpdateLayer), 1.0f, -1);
}

void TopLayer::onDestroyed() {
    if (_countTween) _countTween->kill();
    _countTween.reset();
    IView::onDestroyed();
}

// ---- gold counter ----

void TopLayer::setGoldText(int value) {
    if (eng::Text* t = textOf(teGoldNum)) t->text = std::to_string(value);
}

// Reads the number back from the label, so a new count-up starts from what the player sees. Text
// that is no number, or one too large for int, leaves v at 0.
int TopLayer::shownGold() const {
    eng::Text* t = textOf(teGoldNum);
    if (!t) return 0;
    int v = 0;
    std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
    return v;
}

// The target moves at once and the label follows. The running count is killed first, or two tweens
// would write the same label. Example: the target is 100, the label has reached 60 and a share of
// 6 lands; the target becomes 106 and a new count runs from 60 to 106.
void TopLayer::RefreshTeGoldNum(int targetNum, bool isPlayAni) {
    _curTeTargetGoldNum = targetNum;
    if (_countTween) _countTween->kill();
    _countTween.reset();
    if (!isPlayAni) {
        setGoldText(targetNum);
        return;
    }
    // The tween holds a weak reference, so a tick after the view is gone does nothing. Unscaled
    // time keeps the count independent of the game's time scale.
    eng::Weak<TopLayer> self(this);
    auto t = eng::Tweens::countTo(shownGold(), targetNum, kCountTime, [self](int v) {
        if (TopLayer* top = self.get()) top->setGoldText(v);
    });
    t->setUnscaled(true);
    if (eng::Node* n = teGoldNum.get()) t->bindTo(n);
    _countTween = t;
}

void TopLayer::OnChangeUserGold(const events::UserGoldChanged& e) {
    // The counter shows gold; coins have the palace's own counter.
    if (e.coin) return;
    // A spend has nothing to fly, so the label counts to the recorded gold directly.
    if (!e.added) {
        RefreshTeGoldNum(_userData ? _userData->GetGold() : 0, true);
        return;
    }
    FlyPieces(e.amount);
}

void TopLayer::FlyPieces(int amount) {
    auto* pools = fw::NodePoolManager::Instance();
    eng::Node* panel = flyGoldPanel.get();
    eng::Node* icon = iconNode.get();
    if (!pools || !panel || !icon) {
        // Nowhere to fly: show the gain at once rather than lose it.
        RefreshTeGoldNum(_curTeTargetGoldNum + amount, true);
        return;
    }
    const eng::Vec2 panelPos = panel->localPosition();
    const eng::Vec3 start{panelPos.x, panelPos.y - kStartDrop, 0};
    // The icon's position is converted into the panel's space, because the pieces become children
    // of the panel and fly in its coordinates.
    const eng::Vec2 endPos = panel->worldToLocal(icon->worldPosition());
    const eng::Vec3 end{endPos.x, endPos.y, 0};
    // Every call has its own landing count, shared by its pieces through the callbacks. Two gains
    // in the air at once therefore do not complete each other's fifteen.
    auto landed = std::make_shared<int>(0);
    for (int share : SplitShares(amount)) {
        eng::Node* piece = pools->GetNode(fw::NodePoolName::Gold, panel->worldPosition());
        FlyControl* fly = piece ? piece->getComponent<FlyControl>() : nullptr;
        if (!fly) {
            // A piece that cannot fly still counts, so the counter ends on the record.
            OnPieceLanded(piece, share, landed);
            continue;
        }
        piece->setParent(panel);
        // Counted before the flight starts, so the decrement in the callback has its match however
        // soon the piece lands.
        ++_flying;
        fly->Init(start, end, share);
        eng::Weak<TopLayer> self(this);
        fly->PlayFlyCoin([self, share, landed](eng::Node* p) {
            if (TopLayer* top = self.get()) {
                --top->_flying;
                top->OnPieceLanded(p, share, landed);
            }
        });
    }
}

// Each landing adds its share to the target and restarts the count-up. The node, if there is one,
// goes back to the pool. Pieces with a share of 0 count as well, so the sound plays once per gain,
// at the fifteenth landing.
void TopLayer::OnPieceLanded(eng::Node* piece, int share, const std::shared_ptr<int>& landed) {
    RefreshTeGoldNum(_curTeTargetGoldNum + share, true);
    if (piece)
        if (auto* pools = fw::NodePoolManager::Instance()) pools->RemoveNode(fw::NodePoolName::Gold, piece);
    if (++*landed == kPieces)
        if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::gold);
}

void TopLayer::OnUpdateDiamond(const events::UpdateDiamond& e) {
    // The count-up is stopped before the text is set; its next tick would otherwise write over
    // e.gold.
    if (_countTween) _countTween->kill();
    _countTween.reset();
    setGoldText(e.gold);
}

// ---- counter place and the button group ----

void TopLayer::setCounterPos(eng::Vec2 p) {
    if (eng::Node* n = btnGoldRect.get()) n->anchoredPosition = p;
}

// Anchor, position and scale change together because each position is meant for its own anchor.
// With the default values the menu place is 84 right of and 60 below the parent's top left corner,
// and the reward's offset of 180 inside the group shrinks to 180 * 0.75 = 135. Home uses a single
// anchor point, the anchorMin captured at start, with scale 1.
void TopLayer::placeGroup(bool inMenu) {
    eng::Node* group = _displayGb.get();
    if (!group) return;
    const eng::Vec2 anchor = inMenu ? eng::Vec2{0, 1} : _homeGroupAnchor;
    group->setAnchors(anchor, anchor);
    group->anchoredPosition = inMenu ? _gameGroupPos : _homeGroupPos;
    const float k = inMenu ? _gameGroupScale : 1.0f;
    group->localScale = {k, k, 1};
    if (eng::Node* reward = btnOnLineReward.get()) reward->anchoredPosition = inMenu ? _gameRewardPos : _homeRewardPos;
}

void TopLayer::OnOpenUI(const events::ViewOpened& e) {
    // An opened view ends the wait that _hiddenForOpen marks, so a later failure of some other
    // view does not bring the buttons back. The group is then checked again, since the new view
    // may be a popup.
    _hiddenForOpen = false;
    applyGroup();
    const int vid = e.uid;
    if (vid == static_cast<int>(VID::UICaseSelect) || vid == static_cast<int>(VID::BuildPalace)) {
        if (eng::Node* n = btnGoldRect.get()) n->setActive(false);
    } else if (vid == static_cast<int>(VID::MainMenu)) {
        setCounterPos(_gamePos);
        placeGroup(true);
        _isGameUIOpen = true;
    } else if (vid == static_cast<int>(VID::ChatView)) {
        setCounterPos(_gamePos);  // clear of the chat's title, whoever opened it
    }
}

void TopLayer::OnCloseUI(const events::ViewClosed& e) {
    // The closer names itself in its close list (the main menu, the palace, the cases); other
    // closes leave the bar as it is.
    const int vid = e.list.typeAt(0) == fw::ArgValue::Type::Int ? e.list.getInt(0) : static_cast<int>(VID::UINone);
    // A chat still open keeps the counter clear of its title (the chat closes the menu below it,
    // and a chat closing after another one opened ends its animation later).
    auto* vm = fw::ViewMgr::Instance();
    const bool chatOpen = vm && vm->openLayers().count(static_cast<int>(VID::ChatView));
    if (vid == static_cast<int>(VID::UICaseSelect) || vid == static_cast<int>(VID::BuildPalace)) {
        if (eng::Node* n = btnGoldRect.get()) n->setActive(true);
    } else if (vid == static_cast<int>(VID::MainMenu) || e.uid == static_cast<int>(VID::MainMenu)) {
        // Also when the menu went without naming itself: the bar cannot stay in a menu that is gone.
        setCounterPos(chatOpen ? _gamePos : _homePos);
        placeGroup(false);
        _isGameUIOpen = false;
    }
    if (e.uid == static_cast<int>(VID::ChatView) && !_isGameUIOpen && !chatOpen) setCounterPos(_homePos);
    // Runs after the branches above so that the home arrangement wins when the home page is
    // uncovered. ShowHomeBar calls DisplayObject just when the group was not wanted, so applyGroup
    // is still needed here to show a group that a popup had been hiding.
    if (homeOnTop()) ShowHomeBar();
    applyGroup();
}

void TopLayer::OnOpenFailed(const events::ViewOpenFailed& e) {
    // A toast that fails raises no message, because the message is itself a toast and could fail
    // in the same way again and again.
    if (e.uid != fw::ViewMgr::kToast)
        if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(kCannotOpenText)});
    // Restores the buttons just when they were put away for a view still awaited; a hide whose
    // view has already opened stays in force.
    if (_hiddenForOpen) DisplayObject(events::DisplayObject{true});
    if (homeOnTop()) ShowHomeBar();
}

// The home page must be open and every open view must lie on Main, tip, tip2 or top. One view on
// any other layer, Log included, makes the answer false.
bool TopLayer::homeOnTop() {
    auto* vm = fw::ViewMgr::Instance();
    if (!vm) return false;
    const std::map<int, int> open = vm->openLayers();
    if (!open.count(static_cast<int>(VID::HomePage))) return false;
    for (const auto& [uid, layer] : open) {
        const auto l = static_cast<OrderLayer>(layer);
        const bool covers = l != OrderLayer::Main && l != OrderLayer::tip && l != OrderLayer::tip2 && l != OrderLayer::top;
        if (covers) return false;
    }
    return true;
}

bool TopLayer::popupOpen() {
    auto* vm = fw::ViewMgr::Instance();
    if (!vm) return false;
    for (const auto& [uid, layer] : vm->openLayers()) {
        // These four are passed over by uid, whatever their layer. That keeps the buttons visible
        // over the main menu, where placeGroup gives them a place of their own.
        if (uid == static_cast<int>(VID::HomePage) || uid == static_cast<int>(VID::MainMenu) || uid == static_cast<int>(VID::TopLayer) ||
            uid == static_cast<int>(VID::TouchLayer))
            continue;
        const auto l = static_cast<OrderLayer>(layer);
        // Log is exempt here although homeOnTop counts it as covering: a view there leaves the
        // buttons visible but does not make the home page the top screen.
        if (l != OrderLayer::Main && l != OrderLayer::tip && l != OrderLayer::tip2 && l != OrderLayer::top && l != OrderLayer::Log) return true;
    }
    return false;
}

void TopLayer::applyGroup() {
    eng::Node* group = _displayGb.get();
    if (!group) return;
    const bool show = _groupWanted && !popupOpen();
    // Many events end up here, so an unchanged state returns early and the running animation is
    // not started afresh.
    if (group->activeSelf() == show) return;
    group->setActive(show);
    if (ButtonRotate* rot = buttonRotate.get()) {
        if (show) rot->PlayAnimation();
        else rot->PauseAnimation();
    }
}

void TopLayer::ShowHomeBar() {
    if (!_groupWanted) DisplayObject(events::DisplayObject{true});
    setCounterPos(_homePos);
    placeGroup(false);
    _isGameUIOpen = false;
    if (eng::Node* n = btnGoldRect.get()) n->setActive(true);
}

void TopLayer::DisplayObject(const events::DisplayObject& e) {
    const bool show = e.show;
    // Marks just the change from wanted to hidden. Example: OnClickGold sends false and the flag
    // is set; then either OnOpenUI clears it when a view arrives, or OnOpenFailed sees it and
    // shows the group again.
    if (!show && _groupWanted) _hiddenForOpen = true;
    if (show) _hiddenForOpen = false;
    _groupWanted = show;
    applyGroup();
}

void TopLayer::OnRefreshLanguage() {
    tipsText = TextStrUtils::GetString(kWaitText);
    tipsText2 = TextStrUtils::GetString(kClaimText);
    // Rewrites the label now instead of leaving the old language up until the next tick of the
    // one-second job.
    UpdateLayer();
}

void TopLayer::OnClickGold(eng::Node*) {
    // The hide goes out before OpenView, so a failure reported during that call already finds
    // _hiddenForOpen set and can undo it.
    NotifyObserver(events::DisplayObject{false});
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::Lottery, VID::HomePage, fw::Args{_isGameUIOpen});
}

void TopLayer::OnClickLottery(eng::Node*) {
    NotifyObserver(events::DisplayObject{false});
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::Lottery, VID::MainMenu, fw::Args{true});
}

// ---- sign-in and online rewards ----

void TopLayer::CheckCanSign() {
    if (!_userData) return;
    // Looks at no more than the first five days and opens the sign-in view once, at the first day
    // without a record. With three login days and day 1 signed, the loop stops at key 2. A count
    // of 0 opens nothing.
    const int days = std::min(_userData->CalculateLoginDays(), 5);
    for (int key = 1; key <= days; ++key)
        if (!_userData->GetSignData(key)) {
            if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::SignIn, VID::HomePage);
            return;
        }
}

// Works out when the current level falls due: now plus its wait, less the seconds already stored.
// With a wait of 10 minutes and 120 seconds stored, that is now + 600 - 120, or 480 seconds from
// now.
void TopLayer::UpdateOnlineReward() {
    OnlineData* od = online();
    if (!od) return;
    const int level = od->GetOnlineLevel();
    eng::Node* btn = btnOnLineReward.get();
    if (level > kLastLevel || level < 1) {
        // All five are paid (or the record holds no level we know): nothing left today.
        if (btn) btn->setActive(false);
        isGetReward = false;
        return;
    }
    if (btn) {
        btn->setActive(true);
        if (eng::Node* num = btn->find("icon/num"))
            if (auto* t = num->getComponent<eng::Text>()) t->text = "x" + std::to_string(rewardOf(level));
    }
    // A stored time far out of range (a damaged record) saturates rather than wraps round.
    onlinetime = sums::sub(sums::add(fw::TimeUtils::GetTimeBySecond(), static_cast<std::int64_t>(minutesOf(level)) * 60),
                           od->GetOnlineTimeScend());
}

void TopLayer::UpdateLayer() {
    eng::Node* btn = btnOnLineReward.get();
    // Tests the button's own flag, which UpdateOnlineReward clears when no level is left. Hiding
    // the whole group does not change that flag, so the countdown goes on under a popup.
    if (btn && !btn->activeSelf()) return;
    const std::int64_t r = sums::sub(onlinetime, fw::TimeUtils::GetTimeBySecond());
    eng::Text* label = textOf(onLineTimeText);
    // Zero seconds left already counts as due, so the claim opens in the second the wait runs out.
    if (r <= 0) {
        if (label) label->text = tipsText2;
        isGetReward = true;
    } else {
        if (label) label->text = fw::TimeUtils::SecondToHours(r) + tipsText;
        isGetReward = false;
    }
}

void TopLayer::OnClickOnlineReward(eng::Node*) {
    if (!isGetReward) return;
    OnlineData* od = online();
    if (!od || !_userData) return;
    const int level = od->GetOnlineLevel();
    if (level < 1 || level > kLastLevel) return;
    // The local level keeps the old value, so the gold paid is for the level just finished. The
    // stored time is zeroed before UpdateOnlineReward, which subtracts it; the next level thus
    // starts with its full wait. Claiming level 5 stores 6, above kLastLevel, and the button
    // disappears.
    od->SetOnlineLevel(level + 1);
    _userData->AddGold(rewardOf(level));
    od->SetOnlineTimeScend(0);
    // Closes the claim until UpdateLayer finds the next level due, so a second click does not pay
    // again.
    isGetReward = false;
    UpdateOnlineReward();
    UpdateLayer();
}

void TopLayer::Init(const fw::Args&) { node()->anchoredPosition = {0, 0}; }
