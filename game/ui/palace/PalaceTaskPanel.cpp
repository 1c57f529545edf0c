// The palace task list: its items, the taps that buy a task, and the sweep of a bought heap.
#include "game/ui/palace/BuildPalace.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/effects/SpriteAnimationController.h"
#include "game/config/SFXID.h"
#include "game/datas/PalaceRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/home/widgets/ItemTabData.h"
#include "game/ui/palace/PalaceViewHelpers.h"

using palace_view::buttonOf;
using palace_view::picturePath;
using palace_view::setText;
using palace_view::sfx;
using palace_view::show;
using palace_view::vec;

namespace {
constexpr float kFirstItemY = -95;  // the first item's centre below the top of the list
}  // namespace

// Rebuilds the whole list instead of patching it: the old items are destroyed, the table is walked
// against the completed tasks and the role level, and a new item is made for each task the walk
// lists. The items' positions and tab indexes therefore start afresh with each call.
void BuildPalace::RefreshTasks(bool withEvent) {
    if (!_taskItem.ready()) {
        // The list item template is still loading: refresh once it is there.
        _refreshWaiting = true;
        // The wish to show the panel is kept across waiting calls: true followed by false still
        // leaves true, so a later quiet refresh cannot cancel it.
        _refreshWaitingEvent = _refreshWaitingEvent || withEvent;
        return;
    }
    UserData* u = UserSaveUtil::user();
    const std::vector<MapTaskData>* table = tasks();
    if (!table || !u) return;
    if (withEvent) show(taskbg.get(), true);
    if (eng::Node* content = panelChild("content")) DestroyAllChildren(content);
    // UpdateFurnitureAnimation walks this list, so it must hold the new items alone and not those
    // destroyed above.
    itemNodeTab.clear();
    const bool lastTip = palace::showsLastTip(u->GetTaskCompletedList().size(), table->size());
    show(panelChild("role"), lastTip);
    show(panelChild("tipsbg"), lastTip);

    const palace::TaskWalk walk = palace::walkTasks(*table, u->GetTaskCompletedList(), u->GetRoleLevel());
    // A finished palace says so instead of opening an empty list; a palace waiting for a rank
    // names it.
    const bool nothingListed = walk.listed.empty() && !walk.storyStep;
    // The two notes exclude each other, and both stay hidden while a task is listed or a story
    // step is due. With an empty list, no step and waitsForRank at 3, allDone is hidden and the
    // title of rank 3 is shown.
    show(panelChild("allDone"), nothingListed && !walk.waitsForRank);
    show(panelChild("waitsForRank"), nothingListed && walk.waitsForRank);
    if (nothingListed && walk.waitsForRank)
        if (DataMgr* data = DataMgr::Instance())
            setText(panelChild("waitsForRank"), TextStrUtils::Format(TextStrUtils::GetString(TextIds::palaceWaitsForRank),
                                                                     {data->GetCharacterTitle(walk.waitsForRank)}));
    int slot = 1;
    for (const MapTaskData* task : walk.listed) {
        eng::Node* item = makeItem(*task, slot);
        if (item && task->needGuide) StartGuide(3, item);
        ++slot;
    }
    // Runs last, when the list and its notes already match the record.
    if (walk.storyStep) runStoryStep(*walk.storyStep);
}


// Makes one list item and wires its button, label, price and pictures. Returns null when the
// content panel is absent or the template yields no node, so callers must check the result.
eng::Node* BuildPalace::makeItem(const MapTaskData& task, int slot) {
    eng::Node* content = panelChild("content");
    eng::Node* item = content ? _taskItem.make(content) : nullptr;
    if (!item) return nullptr;
    item->setName("item" + std::to_string(slot));
    // Slots count from 1: slot 1 stands at -95 and slot 3 at -95 - 2 * kItemStep.
    // UpdateFurnitureAnimation relies on this even spacing to close a gap.
    item->anchoredPosition = {0, kFirstItemY - kItemStep * static_cast<float>(slot - 1)};
    show(item->findChild("guidehand"), false);
    auto* tab = item->getComponent<ItemTabData>();
    if (!tab) tab = item->addComponent<ItemTabData>();
    tab->index = slot;
    itemNodeTab.emplace_back(item);

    eng::Node* action = item->findChild("actionBtn");
    const int id = task.id;
    // The listener keeps the task's id and a weak reference. OnTaskAction looks the task up again
    // by id, and a tap does nothing once the item is gone.
    eng::Weak<eng::Node> ref(item);
    if (auto* b = buttonOf(action))
        b->AddEvent(fw::Listener::fromLambda(this, [this, id, ref](eng::Node*) {
            if (eng::Node* it = ref.get()) OnTaskAction(id, it);
        }));
    const int label = task.kind == palace::Clean ? kCleanText : task.kind == palace::Place ? kPlaceText : kColorText;
    if (action) setText(action->findChild("Label"), TextStrUtils::GetString(label));
    if (task.kind == palace::Place)
        if (auto* img = action ? action->getComponent<eng::Image>() : nullptr) {
            eng::Weak<eng::Image> r(img);
            LoadImage(fw::CustomBundle::Furniture, "/hh_jiajulanbtn2.png", [r](const eng::SpritePtr& s) {
                if (eng::Image* i = r.get()) i->sprite = s;
            });
        }
    setText(item->findChild("title"), task.title);
    setText(item->findChild("moneynum"), std::to_string(task.AMOUNT));
    if (eng::Node* icon = item->findChild("itemicon"))
        if (auto* img = icon->getComponent<eng::Image>()) {
            eng::Weak<eng::Image> r(img);
            // Transparent until the picture arrives, so that no blank rectangle shows. The
            // callback sets the sprite before the native size, because that size comes from the
            // sprite.
            img->color.a = 0;
            LoadImage(fw::CustomBundle::FurnitureSmall, picturePath(task.smallimg), [r](const eng::SpritePtr& s) {
                if (eng::Image* i = r.get()) {
                    i->sprite = s;
                    i->setNativeSize();
                    i->color.a = 1;
                }
            });
        }
    return item;
}

// ---- taps on the list ----

void BuildPalace::OnTaskAction(int taskId, eng::Node* item) {
    // A sweep holds this flag from ClearRubbish to finishClear, and taps in between are dropped,
    // not queued.
    if (_runActioning) return;
    const MapTaskData* found = GetSingleTask(taskId);
    UserData* u = UserSaveUtil::user();
    if (!found || !u) return;
    const MapTaskData task = *found;
    if (task.kind == palace::Color) {
        // Colouring leaves here without a purchase; BuyPalaceTask below is reached by the other
        // kinds only.
        ChangeFurnitureColor(task.id, task.imgName, task.itempos, task.mappos, task.targetName, 0);
        return;
    }
    // The record takes the coins and the task together; the sweep or the placing follows from
    // its announcement (OnTaskDone).
    _tappedItem = eng::Weak<eng::Node>(item);
    // The tapped item is stored before the purchase because OnTaskDone reads it to know which item
    // to slide out. When coins are short the lottery gets the missing amount: a price of 500 with
    // 320 coins passes 180.
    if (u->BuyPalaceTask(task) == UserData::PalaceBuy::NoCoins) OpenLottery(task.AMOUNT - u->GetCoin());
}

// Marks the tapped item, starts the placing or the sweep, then slides the item out. The mark must
// come before UpdateFurnitureAnimation, which finds the item by it; without a live tapped item
// nothing slides, but the map work still runs.
void BuildPalace::OnTaskDone(const events::PalaceTaskDone& e) {
    const MapTaskData* found = GetSingleTask(e.taskId);
    if (!found) return;
    const MapTaskData task = *found;
    if (eng::Node* item = _tappedItem.get())
        if (auto* tab = item->getComponent<ItemTabData>()) tab->obValue = "remove";
    _tappedItem = {};
    if (task.kind == palace::Place) {
        AddAFurniture(task.id, task.imgName.empty() ? std::string() : task.imgName[0], task.itempos, task.mappos,
                      palace::placedNodeName(task), false);
    } else {
        ClearRubbish(task.id, task.imgName, task.mappos, task.clearpos);
    }
    UpdateFurnitureAnimation();
}

// Opens the list by growing the panel from nothing to full size in one second. It shows the panel
// itself, which is why the refresh is asked for without the event.
void BuildPalace::OnClickTrim(eng::Node*) {
    if (_clickGuideSetep == 2) return;
    if (eng::Node* panel = taskbg.get()) {
        panel->setActive(true);
        panel->localScale = {0, 0, 0};
        eng::Tweens::scaleTo(panel, 1.0f, 1.0f)->withEase(eng::Ease::OutQuart);
    }
    RefreshTasks(false);
}


// Slides the item marked "remove" out to the left, then moves the items below it up by one step.
// If item 2 of 4 is marked, items 3 and 4 move and item 1 stays. Without a marked item it does
// nothing.
void BuildPalace::UpdateFurnitureAnimation() {
    int removed = -1;
    eng::Node* removedNode = nullptr;
    for (const auto& w : itemNodeTab) {
        eng::Node* it = w.get();
        auto* tab = it ? it->getComponent<ItemTabData>() : nullptr;
        if (!tab || tab->obValue != "remove") continue;
        removed = tab->index;
        removedNode = it;
    }
    if (!removedNode) return;
    // A copy of weak references, because RefreshTasks may clear itemNodeTab and destroy the items
    // while the slide runs. Dead references are skipped on completion.
    std::vector<eng::Weak<eng::Node>> items = itemNodeTab;
    eng::Tweens::moveBy(removedNode, {-1000, 0}, 0.5f)->onComplete([items, removed] {
        for (const auto& w : items) {
            eng::Node* it = w.get();
            auto* tab = it ? it->getComponent<ItemTabData>() : nullptr;
            if (tab && tab->index > removed)
                eng::Tweens::moveTo(it, {it->anchoredPosition.x, it->anchoredPosition.y + kItemStep}, 0.1f);
        }
    });
}

void BuildPalace::DestroyAllChildren(eng::Node* parent) {
    if (!parent) return;
    std::vector<eng::Node*> children;
    // The children are gathered first, so that the walk by index does not depend on what
    // destroying does to the child list.
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->child(i));
    for (eng::Node* c : children) {
        c->setName("");  // a dying node must not be found by name before it is gone
        c->setActive(false);
        eng::Node::destroy(c);
    }
}


// ---- rubbish ----

void BuildPalace::ClearRubbish(int taskid, const std::vector<std::string>& imgName, const std::vector<int>& mappos,
                               const std::vector<int>& clearpos) {
    eng::Node* map = targetMap.get();
    if (!map) return;
    // Set only after the map is known to exist. From here each path that finishes must go through
    // finishClear, which alone in this sweep resets it; otherwise the list would stay deaf to
    // taps.
    _runActioning = true;
    const std::string rubbish = imgName.empty() ? std::string() : imgName[0];
    eng::Weak<eng::Node> self(node());
    eng::Tweens::moveTo(map, mapTarget(mappos), 1.0f)->onComplete([=, this] {
        // The tween runs on the map and may end after the scene's node is gone, so this check
        // comes before the members are used.
        if (!self.get()) return;
        if (!targetMap.get()->findChild(rubbish)) {
            // Nothing to sweep (the heap is not on the map): the task still counts, so that
            // the scene is not left busy.
            eng::Log::info("palace: rubbish '" + rubbish + "' of task " + std::to_string(taskid) + " is not on the map");
            finishClear(taskid, rubbish);
            return;
        }
        // These tasks skip the sounds and the animation and finish as soon as the map has moved.
        if (palace::clearsAtOnce(taskid)) {
            finishClear(taskid, rubbish);
            return;
        }
        if (auto* s = sfx()) s->PlayEffect(SFXID::clean);
        ScheduleOnce(fw::Listener::fromLambda(this, [] {
                         if (auto* s = sfx()) s->PlayEffect(SFXID::clean);
                     }),
                     1.0f);
        if (eng::Node* anim = clearAnim.get()) {
            anim->setAsLastSibling();  // over the pieces placed since the opening
            anim->anchoredPosition = vec(clearpos);
            anim->setActive(true);
            if (auto* frames = anim->getComponent<fw::SpriteAnimationController>()) frames->Play();
        }
        // The sweep lasts two seconds, with its sound at the start and again after one. With the
        // one-second map move before it, the heap goes about three seconds after ClearRubbish
        // begins.
        ScheduleOnce(fw::Listener::fromLambda(this, [this, taskid, rubbish] { finishClear(taskid, rubbish); }), 2.0f);
    });
}

// The common end of each sweep, with or without animation. It removes the heap, rebuilds the list
// and lets taps through again.
void BuildPalace::finishClear(int taskid, const std::string& rubbish) {
    show(clearAnim.get(), false);
    eng::Node* map = targetMap.get();
    auto drop = [map](const std::string& name) {
        if (eng::Node* n = map && !name.empty() ? map->findChild(name) : nullptr) {
            n->setActive(false);
            // Hidden and renamed before destruction, as in DestroyAllChildren, so that a later
            // search by name cannot return the dying heap.
            n->setName("");
            eng::Node::destroy(n);
        }
    };
    drop(rubbish);
    RefreshTasks(false);
    // This task has a second heap under a fixed name, which the task's own picture name does not
    // cover.
    if (taskid == palace::kTwoHeapTask) drop(palace::kSecondHeapName);
    _runActioning = false;
}


