// The palace colour panel: the styles of a piece, a preview, and a style confirmed by video or
// bought with coins or gold.
#include "game/ui/palace/BuildPalace.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/PalaceRules.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/palace/PalaceViewHelpers.h"

using palace_view::buttonOf;
using palace_view::picturePath;
using palace_view::sfx;
using palace_view::show;

// ---- colour styles ----

namespace {
// The inside of a style slot's frame (StyleItem is 120 x 120 with a 13-unit border).
constexpr eng::Vec2 kStyleFrame{92, 92};
}  // namespace

// Opens the colour panel in two stages: the choice is stored in _color at once, and the slots are
// built after the map has scrolled to the piece. The later steps read _color and not the
// parameters. An empty style list opens nothing.
void BuildPalace::ChangeFurnitureColor(int taskid, const std::vector<std::string>& styles, const std::vector<int>& pos,
                                       const std::vector<int>& mappos, const std::string& targetName, int selectedID) {
    eng::Node* panel = _colorPanel.get();
    eng::Node* map = targetMap.get();
    if (!panel || !map || styles.empty()) return;
    eng::Node* content = panel->findChild("content");
    // The slots of the previous opening go first; _color.items is emptied with the reset below, so
    // it starts in step with the content node.
    DestroyAllChildren(content);
    show(taskbg.get(), false);
    _color = ColorChoice{};
    _color.taskid = taskid;
    _color.styles = styles;
    _color.pos = pos;
    _color.mappos = mappos;
    _color.node = targetName;
    // With selection 0 the first style is written to the record before the panel opens, so the
    // choice does not depend on the player confirming it.
    if (selectedID == 0) {
        if (UserData* u = UserSaveUtil::user()) u->SetFinishTaskList(taskid, 0, styles[0]);
    }
    // A stored index may lie outside the list: with three styles, 5 becomes 2. The list is known
    // to be non-empty here, which the clamp needs.
    _color.selection = std::clamp(selectedID, 0, static_cast<int>(styles.size()) - 1);
    // OnCloseColor puts this style back, whatever was previewed in between.
    _color.initial = _color.selection;
    eng::Weak<eng::Node> self(node());
    eng::Tweens::moveTo(map, mapTarget(mappos), 0.5f)->onComplete([this, self] {
        if (!self.get()) return;
        eng::Node* p = _colorPanel.get();
        p->setActive(true);
        // A piece already on the map stays as it is; only a missing one is placed now.
        if (!targetMap.get()->findChild(_color.node)) placeStyle(_color.selection);
        eng::Node* content = p->findChild("content");
        for (int i = 0; i < static_cast<int>(_color.styles.size()); ++i) {
            eng::Node* slot = content ? _itemNode.make(content) : nullptr;
            // Stopping at the first slot that cannot be made keeps the position in _color.items
            // equal to the style index, on which ResetFurnitureColor relies.
            if (!slot) break;
            slot->setName("style" + std::to_string(i));
            _color.items.emplace_back(slot);
            if (eng::Node* icon = slot->findChild("icon"))
                if (auto* img = icon->getComponent<eng::Image>()) {
                    img->color.a = 0;
                    eng::Weak<eng::Image> r(img);
                    const eng::Vec2 frame = kStyleFrame;
                    LoadImage(fw::CustomBundle::Furniture, picturePath(_color.styles[static_cast<size_t>(i)]),
                              [r, frame](const eng::SpritePtr& s) {
                                  eng::Image* im = r.get();
                                  if (!im) return;
                                  im->sprite = s;
                                  // The native size has to be set before it is measured below. A
                                  // picture of 184 x 92, for example, needs a scale of 0.5 to fit
                                  // the 92 x 92 frame.
                                  im->setNativeSize();
                                  // The whole picture inside the slot's frame, in its own proportions.
                                  const eng::Vec2 size = im->node()->size();
                                  const float k = palace::fitScale({size.x, size.y}, {frame.x, frame.y});
                                  im->node()->localScale = {k, k, k};
                                  im->color.a = 1;
                              });
                }
            if (auto* b = buttonOf(slot)) b->AddEvent(fw::Listener::fromLambda(this, [this, i](eng::Node*) { OnSelectStyle(i); }));
        }
        // The guide may have reached step 4 before the panel was open; now its hand can be found
        // and shown.
        if (_clickGuideSetep == 4) StartGuide(4, nullptr);
        updateAdMark();
        ResetFurnitureColor(_color.selection);
        if (auto* b = buttonOf(p->findChild("btnOk"))) b->AddEvent(fw::Listener::bind(this, &BuildPalace::OnConfirmColor));
        if (auto* b = buttonOf(p->findChild("closebtn"))) b->AddEvent(fw::Listener::bind(this, &BuildPalace::OnCloseColor));
        if (auto* b = buttonOf(p->findChild("btnCoins")))
            b->AddEvent(fw::Listener::fromLambda(this, [this](eng::Node*) { OnBuyStyle(palace::kStyleForCoins); }));
        if (auto* b = buttonOf(p->findChild("btnGold")))
            b->AddEvent(fw::Listener::fromLambda(this, [this](eng::Node*) { OnBuyStyle(palace::kStyleForGold); }));
    });
}

// Matches the buttons to the selected style. CheckHasAd decides alone: if it is true, the video
// mark and both price buttons are shown, otherwise only the plain confirm button remains. It has
// to run after each change of selection.
void BuildPalace::updateAdMark() {
    eng::Node* ok = _colorPanel.get() ? _colorPanel.get()->findChild("btnOk") : nullptr;
    if (!ok) return;
    const bool ad = CheckHasAd(_color.selection, _color.taskid);
    show(ok->findChild("ad"), ad);
    if (eng::Node* label = ok->findChild("Label")) label->anchoredPosition = {ad ? 17.8f : 0.0f, 0};
    // A locked style may be bought for coins or gold beside the video.
    eng::Node* panel = _colorPanel.get();
    eng::Node* coins = panel->findChild("btnCoins");
    eng::Node* gold = panel->findChild("btnGold");
    show(coins, ad);
    show(gold, ad);
    if (coins) palace_view::setText(coins->findChild("Label"), std::to_string(palace::kStyleForCoins.coins));
    if (gold) palace_view::setText(gold->findChild("Label"), std::to_string(palace::kStyleForGold.gold));
}

// Redraws the marks of the slots: tick and highlighted frame for the selected one, plain frame for
// the others. Despite the name, the piece on the map is not changed.
void BuildPalace::ResetFurnitureColor(int selectIndex) {
    for (int i = 0; i < static_cast<int>(_color.items.size()); ++i) {
        eng::Node* slot = _color.items[static_cast<size_t>(i)].get();
        auto* img = slot ? slot->getComponent<eng::Image>() : nullptr;
        if (!img) continue;
        eng::Weak<eng::Image> r(img);
        show(slot->findChild("tick"), i == selectIndex);  // in front of the picture
        LoadImage(fw::CustomBundle::Furniture, picturePath(i == selectIndex ? "selectcolor2" : "selectcolor1"),
                  [r](const eng::SpritePtr& s) {
                      if (eng::Image* im = r.get()) im->sprite = s;
                  });
    }
}

// Puts a style on the map without writing it to the record. The last argument makes the scroll
// immediate and leaves the task list alone, which is what a preview needs. An index outside the
// list is ignored.
void BuildPalace::placeStyle(int index) {
    if (index < 0 || index >= static_cast<int>(_color.styles.size())) return;
    AddAFurniture(_color.taskid, _color.styles[static_cast<size_t>(index)], _color.pos, _color.mappos, _color.node, true);
}

// A tap on a slot is only a preview: the selection and the map change, but the record does not
// until the style is confirmed or bought.
void BuildPalace::OnSelectStyle(int index) {
    _color.selection = index;
    eng::Node* piece = targetMap.get() ? targetMap.get()->findChild(_color.node) : nullptr;
    if (piece) {
        eng::Weak<eng::Node> self(node());
        // The old piece fades to 0.2 first, then placeStyle destroys it and lands the new one. The
        // index is captured, so the callback places the style that was tapped and does not read
        // the selection again.
        eng::Tweens::fadeTo(piece, 0.2f, 0.2f)->onComplete([this, self, index] {
            if (self.get()) placeStyle(index);
        });
    } else {
        placeStyle(index);
    }
    ResetFurnitureColor(index);
    updateAdMark();
}

// Confirms the selected style in one of two ways: a style that CheckHasAd reports needs a reward
// video, any other goes through BuyTaskStyle with the task's AMOUNT.
void BuildPalace::OnConfirmColor(eng::Node*) {
    show(_colorPanel.get() ? _colorPanel.get()->findChild("guidehand") : nullptr, false);
    UserData* u = UserSaveUtil::user();
    if (!u) return;
    const size_t sel = static_cast<size_t>(_color.selection);
    const std::string style = sel < _color.styles.size() ? _color.styles[sel] : std::string();
    if (CheckHasAd(_color.selection, _color.taskid)) {
        eng::Weak<eng::Node> self(node());
        // Copied now, because _color may describe another choice by the time the video has ended.
        // The record then still gets the style the video was watched for.
        const int taskid = _color.taskid, selection = _color.selection;
        fw::AdsUtils::ShowRewardVideo(AdType::Any, [this, self, taskid, selection, style] {
            if (!self.get()) return;
            fw::FBUtils::LotEvent("ad_furnitureColor", false);
            if (UserData* user = UserSaveUtil::user()) user->ConfirmTaskStyle(taskid, selection, style);
            finishColor();
        });
        return;
    }
    // An unlocked style again: the coins and the choice are one operation.
    const MapTaskData* task = GetSingleTask(_color.taskid);
    // The panel closes only when the record accepts. Otherwise it stays open with the toast, and
    // the player can choose again.
    if (u->BuyTaskStyle(_color.taskid, _color.selection, style, task ? task->AMOUNT : 0)) {
        finishColor();
        return;
    }
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(kNoCoinsText)});
}

// Buys a locked style at a fixed price in coins or gold. On success nothing is closed here;
// OnStyleBought does that when the event arrives.
void BuildPalace::OnBuyStyle(palace::StylePrice price) {
    UserData* u = UserSaveUtil::user();
    const size_t sel = static_cast<size_t>(_color.selection);
    if (!u || sel >= _color.styles.size()) return;
    // The record takes the price and stores the style; the panel closes on its announcement.
    if (u->BuyLockedStyle(_color.taskid, _color.selection, _color.styles[sel], price)) return;
    // The purchase was refused. The messages below speak of missing money, so they are kept for a
    // style that is still locked; for any other the method ends silently.
    if (!palace::CheckHasAd(u->GetTaskDataFormList(_color.taskid), _color.selection)) return;
    auto* vm = fw::ViewMgr::Instance();
    if (!vm) return;
    if (price.gold > 0)
        vm->OpenView(VID::NotEnoughCash, VID::BuildPalace);
    else
        vm->ShowToast(fw::Args{TextStrUtils::GetString(kNoCoinsText)});
}

// Reacts only if the event concerns the task in the panel and the panel is still open, so a
// purchase for another task does not close it.
void BuildPalace::OnStyleBought(const events::PalaceStyleBought& e) {
    if (e.taskId != _color.taskid || !_colorPanel.get() || !_colorPanel.get()->activeSelf()) return;
    show(_colorPanel.get()->findChild("guidehand"), false);
    finishColor();
}

// The common end of all three ways to get a style: video, confirmation and purchase. The record
// must already hold the style, because the completed list is read here.
void BuildPalace::finishColor() {
    show(_colorPanel.get(), false);
    UserData* u = UserSaveUtil::user();
    const std::vector<MapTaskData>* table = tasks();
    if (!u || !table) return;
    // Comes before RefreshTasks, because the refresh may start a step that shows the touch layer
    // again, and ending the guide afterwards would hide it.
    endColorGuide();
    // When the rule calls for the last tip, judged by the number of completed tasks against the
    // table size, the refresh is left out.
    if (!palace::showsLastTip(u->GetTaskCompletedList().size(), table->size())) RefreshTasks(true);
    if (auto* s = sfx()) s->PlayEffect(SFXID::changeColor);
}

// Does nothing unless step 4 is active, so both ways out of the panel can call it without
// disturbing another guide step.
void BuildPalace::endColorGuide() {
    if (_clickGuideSetep != 4) return;
    // The guided colour step is over (confirmed or closed): the guide and its tap layer end.
    _clickGuideSetep = 0;
    show(touchLayer.get(), false);
    show(_colorPanel.get() ? _colorPanel.get()->findChild("guidehand") : nullptr, false);
}

void BuildPalace::OnCloseColor(eng::Node*) {
    // Closing is always a free way on, also from the guided first panel: the piece keeps the
    // style it had, and the chain goes on.
    const bool guided = _clickGuideSetep == 4;
    show(_colorPanel.get(), false);
    // Undoes the preview by placing the style the panel opened with. The record needs no change,
    // since previews are not stored.
    placeStyle(_color.initial);
    show(_colorPanel.get() ? _colorPanel.get()->findChild("guidehand") : nullptr, false);
    endColorGuide();
    // Uses the value read at the top, because endColorGuide has already reset the step. After an
    // ordinary close the task list is not refreshed.
    if (guided) RefreshTasks(true);
}
