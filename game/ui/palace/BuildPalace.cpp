#include "game/ui/palace/BuildPalace.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "framework/views/IUtils.h"
#include "framework/effects/SpriteAnimationController.h"
#include "game/config/AdType.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/PalaceRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/home/widgets/ItemTabData.h"

PALACE_VIEW_CLASS(BuildPalace)

namespace {

fw::SFXMgr* sfx() { return fw::SFXMgr::Instance(); }

std::string picturePath(const std::string& name) { return "/hh_" + name + ".png"; }

eng::Vec2 vec(const std::vector<int>& p) {
    return p.size() >= 2 ? eng::Vec2{static_cast<float>(p[0]), static_cast<float>(p[1])} : eng::Vec2{0, 0};
}

void show(eng::Node* n, bool on) {
    if (n) n->setActive(on);
}

fw::BaseButton* buttonOf(eng::Node* n) {
    if (!n) return nullptr;
    auto* b = n->getComponent<fw::BaseButton>();
    return b ? b : n->addComponent<fw::BaseButton>();
}

void setText(eng::Node* n, const std::string& s) {
    if (auto* t = n ? n->getComponent<eng::Text>() : nullptr) t->text = s;
}

constexpr float kFirstItemY = -95;  // the first item's centre below the top of the list

}  // namespace

const eng::FieldTable* BuildPalace::fields() const {
    static const eng::Fields<BuildPalace> table{
        {"taskbg", &BuildPalace::taskbg},
        {"touchLayer", &BuildPalace::touchLayer},
        {"colorLayer", &BuildPalace::colorLayer},
        {"targetMap", &BuildPalace::targetMap},
        {"trimBtn", &BuildPalace::trimBtn},
        {"_colorPanel", &BuildPalace::_colorPanel},
        {"_btnLottery", &BuildPalace::_btnLottery},
        {"clearAnim", &BuildPalace::clearAnim},
        {"roleTalkNode", &BuildPalace::roleTalkNode},
        {"btnClose", &BuildPalace::btnClose},
        {"_btnCoin", &BuildPalace::_btnCoin},
        {"_profilePicture", &BuildPalace::_profilePicture},
        {"_coinTmp", &BuildPalace::_coinTmp},
        {"duckNode", &BuildPalace::duckNode},
        {"lion1", &BuildPalace::lion1},
        {"lion2", &BuildPalace::lion2},
        {"btnBuy", &BuildPalace::btnBuy},
    };
    return &table;
}

// ---- opening ----

void BuildPalace::onFirstShown() {
    if (auto* s = sfx()) {
        s->stopMusic(SFXID::bgMain);
        s->playMusic(SFXID::buildPalace, true, 1.0f);
    }
    OnUpdateDiamond();
    RegisterObserver(fw::Listener::bind(this, &BuildPalace::OnRushTask));
    RegisterObserver<events::UpdateDiamond>(fw::Listener::bind(this, &BuildPalace::OnUpdateDiamond));
    RegisterObserver<events::UserGoldChanged>(fw::Listener::bind(this, &BuildPalace::OnUpdateDiamond));
    RegisterObserver<events::RefreshAnimals>(fw::Listener::bind(this, &BuildPalace::RefreshAnimals));

    if (auto* b = buttonOf(btnClose.get())) b->AddEvent(fw::Listener::bind(this, &BuildPalace::OnClickClose));
    if (auto* b = buttonOf(trimBtn.get())) b->AddEvent(fw::Listener::bind(this, &BuildPalace::OnClickTrim));
    if (auto* b = buttonOf(panelChild("closeBtn")))
        b->AddEvent(fw::Listener::fromLambda(this, [this](eng::Node*) { show(taskbg.get(), false); }));
    if (auto* b = buttonOf(_btnCoin.get())) b->AddEvent(fw::Listener::fromLambda(this, [this](eng::Node*) { OpenLottery(); }));
    if (auto* b = buttonOf(_btnLottery.get()))
        b->AddEvent(fw::Listener::fromLambda(this, [this](eng::Node*) {
            show(_btnLottery.get()->findChild("guidehand"), false);
            OpenLottery();
        }));
    if (auto* b = buttonOf(btnBuy.get()))
        b->AddEvent(fw::Listener::fromLambda(this, [](eng::Node*) {
            if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::BuyFurniture, VID::BuildPalace);
        }));
    if (auto* b = buttonOf(touchLayer.get())) {
        b->setAni(false);
        b->AddEvent(fw::Listener::bind(this, &BuildPalace::OnDialogTap));
    }
    if (eng::Image* img = _profilePicture.get()) {
        eng::Weak<eng::Image> ref(img);
        UserData* u = UserSaveUtil::user();
        LoadImage(fw::CustomBundle::ProfilePicture, "/z/z" + std::to_string(u ? u->GetRoleLevel() : 1) + ".png",
                  [ref](const eng::SpritePtr& sprite) {
                      if (eng::Image* i = ref.get()) i->sprite = sprite;
                  });
    }
    // The list items and style slots are small templates of their own.
    eng::Weak<eng::Node> self(node());
    TemplateRows::load("palace/TaskItem", [this, self](const std::shared_ptr<eng::TemplateAsset>& t) {
        if (!self.get() || !t) return;
        _taskItem.set(t);
        if (_refreshWaiting) {
            _refreshWaiting = false;
            RefreshTasks(_refreshWaitingEvent);
        }
    });
    TemplateRows::load("palace/StyleItem", [this, self](const std::shared_ptr<eng::TemplateAsset>& t) {
        if (self.get() && t) _itemNode.set(t);
    });
    AllTaskListRefresh();
    RefreshAnimals();
}

eng::Node* BuildPalace::panelChild(const char* path) const { return taskbg.get() ? taskbg.get()->find(path) : nullptr; }

void BuildPalace::OnUpdateDiamond() {
    UserData* u = UserSaveUtil::user();
    if (eng::Text* t = _coinTmp.get()) t->text = std::to_string(u ? u->GetCoin() : 0);
}

void BuildPalace::RefreshAnimals() {
    UserData* u = UserSaveUtil::user();
    if (!u) return;
    if (u->GetRewardDuck()) show(duckNode.get(), true);
    if (u->GetRewardLion()) {
        show(lion1.get(), true);
        show(lion2.get(), true);
    }
}

// ---- rules ----

std::vector<MapTaskData>* BuildPalace::tasks() {
    DataMgr* data = DataMgr::Instance();
    return data ? data->GetMapTaskData() : nullptr;
}

const MapTaskData* BuildPalace::GetSingleTask(int id) const {
    const std::vector<MapTaskData>* table = tasks();
    if (!table) return nullptr;
    for (const auto& t : *table)
        if (t.id == id) return &t;
    return nullptr;
}

const MapTaskData* BuildPalace::GetTaskDataByName(const std::string& name) const {
    const std::vector<MapTaskData>* table = tasks();
    if (!table || name.empty()) return nullptr;
    for (const auto& t : *table)
        if ((!t.imgName.empty() && t.imgName[0] == name) || t.nodename == name || t.targetName == name) return &t;
    return nullptr;
}

bool BuildPalace::CheckHasAd(int selectid, int taskid) const {
    UserData* u = UserSaveUtil::user();
    return palace::CheckHasAd(u ? u->GetTaskDataFormList(taskid) : nullptr, selectid);
}

void BuildPalace::AllTaskListRefresh() {
    UserData* u = UserSaveUtil::user();
    const std::vector<MapTaskData>* table = tasks();
    if (!table || !u) return;
    for (const auto& p : palace::openingPieces(*table, u->GetTaskCompletedList()))
        CreateAFurniture(p.taskId, p.picture, {p.x, p.y}, p.nodeName);
    RefreshObjZindex();  // the clearing animation goes over everything, also without ordered pieces
}

void BuildPalace::ShowRewards(const std::vector<int>& rewardnum) {
    const int coins = rewardnum.size() > 0 ? rewardnum[0] : 0;
    const int gold = rewardnum.size() > 1 ? rewardnum[1] : 0;
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::UIGuideReward, VID::BuildPalace, fw::Args{coins, gold});
}

void BuildPalace::RefreshTasks(bool withEvent) {
    if (!_taskItem.ready()) {
        // The list item template is still loading: refresh once it is there.
        _refreshWaiting = true;
        _refreshWaitingEvent = _refreshWaitingEvent || withEvent;
        return;
    }
    UserData* u = UserSaveUtil::user();
    const std::vector<MapTaskData>* table = tasks();
    if (!table || !u) return;
    if (withEvent) show(taskbg.get(), true);
    if (eng::Node* content = panelChild("content")) DestroyAllChildren(content);
    itemNodeTab.clear();
    const bool lastTip = palace::showsLastTip(u->GetTaskCompletedList().size(), table->size());
    show(panelChild("role"), lastTip);
    show(panelChild("tipsbg"), lastTip);

    const palace::TaskWalk walk = palace::walkTasks(*table, u->GetTaskCompletedList());
    int slot = 1;
    for (const MapTaskData* task : walk.listed) {
        eng::Node* item = makeItem(*task, slot);
        if (item && task->needGuide) StartGuide(3, item);
        ++slot;
    }
    if (walk.storyStep) runStoryStep(*walk.storyStep);
}

void BuildPalace::runStoryStep(const MapTaskData& step) {
    const MapTaskData s = step;  // the step outlives any change of the table's storage
    if (s.isreward) {
        ShowRewards(s.rewardnum);
    } else if (s.clickGuide > 0) {
        StartGuide(s.clickGuide, nullptr);
    } else if (!s.nextTask) {
        show(touchLayer.get(), true);
        show(colorLayer.get(), true);
        show(taskbg.get(), false);
        UpdateDialogs(s.title, s.director, s.roleID);
    }
    if (UserData* u = UserSaveUtil::user()) u->SetFinishTaskList(s.id, 0, "");
    if (s.nextTask) RefreshTasks(false);
}

eng::Node* BuildPalace::makeItem(const MapTaskData& task, int slot) {
    eng::Node* content = panelChild("content");
    eng::Node* item = content ? _taskItem.make(content) : nullptr;
    if (!item) return nullptr;
    item->setName("item" + std::to_string(slot));
    item->anchoredPosition = {0, kFirstItemY - kItemStep * static_cast<float>(slot - 1)};
    show(item->findChild("guidehand"), false);
    auto* tab = item->getComponent<ItemTabData>();
    if (!tab) tab = item->addComponent<ItemTabData>();
    tab->index = slot;
    itemNodeTab.emplace_back(item);

    eng::Node* action = item->findChild("actionBtn");
    const int id = task.id;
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
    if (_runActioning) return;
    const MapTaskData* found = GetSingleTask(taskId);
    UserData* u = UserSaveUtil::user();
    if (!found || !u) return;
    const MapTaskData task = *found;
    if (task.kind == palace::Color) {
        ChangeFurnitureColor(task.id, task.imgName, task.itempos, task.mappos, task.targetName, 0);
        return;
    }
    if (!u->SubCoin(task.AMOUNT)) {
        OpenLottery(task.AMOUNT - u->GetCoin());
        return;
    }
    if (auto* tab = item ? item->getComponent<ItemTabData>() : nullptr) tab->obValue = "remove";
    if (task.kind == palace::Place) {
        AddAFurniture(task.id, task.imgName.empty() ? std::string() : task.imgName[0], task.itempos, task.mappos,
                      palace::placedNodeName(task), false);
    } else {
        ClearRubbish(task.id, task.imgName, task.mappos, task.clearpos);
    }
    UpdateFurnitureAnimation();
}

void BuildPalace::OnClickTrim(eng::Node*) {
    if (_clickGuideSetep == 2) return;
    if (eng::Node* panel = taskbg.get()) {
        panel->setActive(true);
        panel->localScale = {0, 0, 0};
        eng::Tweens::scaleTo(panel, 1.0f, 1.0f)->withEase(eng::Ease::OutQuart);
    }
    RefreshTasks(false);
}

void BuildPalace::OnClickClose(eng::Node*) {
    if (auto* s = sfx()) {
        s->stopMusic(SFXID::buildPalace);
        s->playMusic(SFXID::bgMain, true, 0.5f);
    }
    CloseView(fw::Args{VID::BuildPalace});
}

void BuildPalace::OpenLottery(int coinsShort) {
    eng::Log::info("palace: opening the coin wheel");
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::Lottery2, -1, fw::Args{false, coinsShort});
}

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
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->child(i));
    for (eng::Node* c : children) {
        c->setName("");  // a dying node must not be found by name before it is gone
        c->setActive(false);
        eng::Node::destroy(c);
    }
}

// ---- the map ----

eng::Node* BuildPalace::makePiece(const std::string& nodeName, const std::string& picture, bool placed) {
    eng::Node* map = targetMap.get();
    if (!map) return nullptr;
    eng::Node* n = eng::Node::create(nodeName, map);
    auto* img = n->addComponent<eng::Image>();
    img->color = {1, 1, 1, 0};
    eng::Node* hit = eng::Node::create("Image", n);
    hit->stretchToParent();
    hit->addComponent<eng::Image>()->color = {1, 1, 1, 0};
    hit->setActive(false);
    if (nodeName == "b1") {
        eng::Node* hand = eng::Node::create("guidehand", n);
        auto* h = hand->addComponent<eng::Image>();
        h->raycastTarget = false;
        hand->anchoredPosition = {40, -30};
        eng::Weak<eng::Image> hr(h);
        LoadImage(fw::CustomBundle::Furniture, picturePath("guidehand"), [hr](const eng::SpritePtr& s) {
            if (eng::Image* i = hr.get()) {
                i->sprite = s;
                i->setNativeSize();
            }
        });
        hand->setActive(false);
    }
    // A placed piece is shown once its picture is there; a piece of the opening is drawn when
    // its picture arrives.
    if (placed) n->setActive(false);
    eng::Weak<eng::Node> ref(n);
    LoadImage(fw::CustomBundle::Furniture, picturePath(picture), [ref](const eng::SpritePtr& s) {
        eng::Node* p = ref.get();
        auto* i = p ? p->getComponent<eng::Image>() : nullptr;
        if (!i) return;
        i->sprite = s;
        i->setNativeSize();
        i->color.a = 1;
        p->setActive(true);
    });
    return n;
}

void BuildPalace::setTapTarget(eng::Node* piece, bool placed) {
    eng::Node* target = piece;
    if (piece->name() == "t1") {
        if (eng::Node* hit = piece->findChild("Image")) {
            hit->setActive(true);
            if (auto* i = hit->getComponent<eng::Image>()) i->color = {1, 1, 1, 0};
            target = hit;
            if (placed)
                if (auto* own = piece->getComponent<eng::Image>()) own->raycastTarget = false;
        }
    }
    auto* b = buttonOf(target);
    b->setAni(placed);
    eng::Weak<eng::Node> ref(piece);
    b->AddEvent(fw::Listener::fromLambda(this, [this, ref, placed](eng::Node*) {
        if (eng::Node* p = ref.get()) OnTapFurniture(p, placed);
    }));
}

eng::Node* BuildPalace::CreateAFurniture(int taskId, const std::string& imgName, const std::vector<int>& pos,
                                         const std::string& nodeName) {
    if (imgName.empty() || pos.size() < 2) return nullptr;
    eng::Node* n = makePiece(nodeName, imgName, false);
    if (!n) return nullptr;
    n->anchoredPosition = vec(pos);
    n->localScale = {1, 1, 1};
    if (taskId == palace::kTwoHeapTask) {
        eng::Node* second = makePiece(palace::kSecondHeapName, imgName, false);
        second->anchoredPosition = {palace::kSecondHeapX, palace::kSecondHeapY};
    }
    if (nodeName == "t1") n->localScale = {1.3f, 1.3f, 1.3f};
    const MapTaskData* task = GetSingleTask(taskId);
    if (task && task->zorder > 0) {
        n->setSiblingIndex(task->zorder);
        BuildObjs.push_back(BuildObj{task->zorder, eng::Weak<eng::Node>(n)});
        RefreshObjZindex();
    }
    if (nodeName == "lj1") n->anchoredPosition = {-247, 78};
    setTapTarget(n, false);
    return n;
}

void BuildPalace::RefreshObjZindex() {
    for (const auto& o : BuildObjs)
        if (eng::Node* n = o.tf.get()) n->setSiblingIndex(o.zIndex);
    if (eng::Node* anim = clearAnim.get())
        if (eng::Node* map = targetMap.get()) anim->setSiblingIndex(map->childCount());
}

void BuildPalace::AddAFurniture(int taskid, const std::string& imgname, const std::vector<int>& pos,
                                const std::vector<int>& mappos, const std::string& nodeName, bool isNotMove) {
    eng::Node* map = targetMap.get();
    if (imgname.empty() || pos.size() < 2 || !map) return;
    int oldIndex = -1;
    if (!nodeName.empty())
        if (eng::Node* old = map->findChild(nodeName)) {
            oldIndex = old->siblingIndex();
            old->setName("");
            eng::Node::destroy(old);
        }
    _runActioning = true;
    eng::Weak<eng::Node> self(node());
    const int zorder = [&] {
        const MapTaskData* t = GetSingleTask(taskid);
        return t ? t->zorder : 0;
    }();
    eng::Tweens::moveTo(map, vec(mappos), isNotMove ? 0.0f : 1.0f)->onComplete([=, this] {
        if (!self.get()) return;
        eng::Node* n = makePiece(nodeName, imgname, true);
        _runActioning = false;
        if (!n) return;
        const eng::Vec2 at = vec(pos);
        const bool t1 = nodeName == "t1";
        const float rest = t1 ? 1.3f : 1.0f;
        const float swell = t1 ? 1.305f : 1.05f;
        n->anchoredPosition = {at.x, at.y + 10};
        n->localScale = {rest, rest, rest};
        if (nodeName == "lj1") n->anchoredPosition = {-247, 78};
        auto seq = eng::Tweens::sequence();
        seq->append(eng::Tweens::moveTo(n, at, 0.2f));
        seq->append(eng::Tweens::scaleTo(n, swell, 0.1f));
        seq->join(eng::Tweens::moveTo(n, {at.x, at.y + 20}, 0.1f));
        seq->append(eng::Tweens::moveTo(n, at, 0.1f));
        seq->join(eng::Tweens::scaleTo(n, rest, 0.1f));
        if (auto* s = sfx()) s->PlayEffect(SFXID::manage);
        if (zorder > 0) n->setSiblingIndex(zorder);
        if (nodeName == "y1_node")
            if (eng::Node* z1 = targetMap.get()->findChild("z1")) z1->setSiblingIndex(zorder + 1);
        if (oldIndex > 0) n->setSiblingIndex(oldIndex);
        setTapTarget(n, true);
        if (!isNotMove) {
            if (UserData* u = UserSaveUtil::user()) u->SetFinishTaskList(taskid, 0, imgname);
            RefreshTasks(false);
        }
    });
}

void BuildPalace::OnTapFurniture(eng::Node* piece, bool placed) {
    const bool t1 = piece->name() == "t1";
    auto seq = eng::Tweens::sequence();
    if (t1) {
        seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{1.3f, 1.295f, 1}, 0.1f));
        seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{1.3f, 1.305f, 1}, 0.1f));
        seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{1.3f, 1.3f, placed ? 1.3f : 1.0f}, 0.1f));
    } else {
        const float s = piece->localScale.x;
        seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{s, 0.95f, 1}, 0.1f));
        seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{s, 1.05f, 1}, 0.1f));
        seq->append(eng::Tweens::scaleTo(piece, eng::Vec3{s, s, placed ? s : 1.0f}, 0.1f));
    }
    const MapTaskData* task = GetTaskDataByName(piece->name());
    eng::Node* panel = _colorPanel.get();
    if (!task || (panel && panel->activeInHierarchy())) return;
    if (task->kind != palace::Place && task->kind != palace::Color) return;
    UserData* u = UserSaveUtil::user();
    const TaskRunData* rec = u ? u->GetTaskDataFormList(task->id) : nullptr;
    const MapTaskData t = *task;
    const std::string name = piece->name();
    ChangeFurnitureColor(t.id, palace::tappedStyles(t), t.itempos, t.mappos, name, rec ? rec->selectStyle : 0);
    if (placed && name == "b1") RefreshTasks(false);
}

// ---- rubbish ----

void BuildPalace::ClearRubbish(int taskid, const std::vector<std::string>& imgName, const std::vector<int>& mappos,
                               const std::vector<int>& clearpos) {
    eng::Node* map = targetMap.get();
    if (!map) return;
    _runActioning = true;
    const std::string rubbish = imgName.empty() ? std::string() : imgName[0];
    eng::Weak<eng::Node> self(node());
    eng::Tweens::moveTo(map, vec(mappos), 1.0f)->onComplete([=, this] {
        if (!self.get()) return;
        if (!targetMap.get()->findChild(rubbish)) {
            // Nothing to sweep (the heap is not on the map): the task still counts, so that
            // the scene is not left busy.
            eng::Log::info("palace: rubbish '" + rubbish + "' of task " + std::to_string(taskid) + " is not on the map");
            finishClear(taskid, rubbish);
            return;
        }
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
        ScheduleOnce(fw::Listener::fromLambda(this, [this, taskid, rubbish] { finishClear(taskid, rubbish); }), 2.0f);
    });
}

void BuildPalace::finishClear(int taskid, const std::string& rubbish) {
    show(clearAnim.get(), false);
    eng::Node* map = targetMap.get();
    auto drop = [map](const std::string& name) {
        if (eng::Node* n = map && !name.empty() ? map->findChild(name) : nullptr) {
            n->setActive(false);
            n->setName("");
            eng::Node::destroy(n);
        }
    };
    drop(rubbish);
    if (UserData* u = UserSaveUtil::user()) u->SetFinishTaskList(taskid, 0, "");
    RefreshTasks(false);
    if (taskid == palace::kTwoHeapTask) drop(palace::kSecondHeapName);
    _runActioning = false;
}

// ---- colour styles ----

void BuildPalace::ChangeFurnitureColor(int taskid, const std::vector<std::string>& styles, const std::vector<int>& pos,
                                       const std::vector<int>& mappos, const std::string& targetName, int selectedID) {
    eng::Node* panel = _colorPanel.get();
    eng::Node* map = targetMap.get();
    if (!panel || !map || styles.empty()) return;
    eng::Node* content = panel->findChild("content");
    DestroyAllChildren(content);
    show(taskbg.get(), false);
    _color = ColorChoice{};
    _color.taskid = taskid;
    _color.styles = styles;
    _color.pos = pos;
    _color.mappos = mappos;
    _color.node = targetName;
    if (selectedID == 0) {
        if (UserData* u = UserSaveUtil::user()) u->SetFinishTaskList(taskid, 0, styles[0]);
    }
    _color.selection = std::clamp(selectedID, 0, static_cast<int>(styles.size()) - 1);
    _color.initial = _color.selection;
    eng::Weak<eng::Node> self(node());
    eng::Tweens::moveTo(map, vec(mappos), 0.5f)->onComplete([this, self] {
        if (!self.get()) return;
        eng::Node* p = _colorPanel.get();
        p->setActive(true);
        if (!targetMap.get()->findChild(_color.node)) placeStyle(_color.selection);
        eng::Node* content = p->findChild("content");
        const float iconScale = (_color.node == "m1" || _color.node == "f1") ? 0.5f : _color.node == "t1" ? 0.32f : 0.8f;
        for (int i = 0; i < static_cast<int>(_color.styles.size()); ++i) {
            eng::Node* slot = content ? _itemNode.make(content) : nullptr;
            if (!slot) break;
            slot->setName("style" + std::to_string(i));
            _color.items.emplace_back(slot);
            if (eng::Node* icon = slot->findChild("icon"))
                if (auto* img = icon->getComponent<eng::Image>()) {
                    icon->localScale = {iconScale, iconScale, iconScale};
                    img->color.a = 0;
                    eng::Weak<eng::Image> r(img);
                    LoadImage(fw::CustomBundle::Furniture, picturePath(_color.styles[static_cast<size_t>(i)]),
                              [r](const eng::SpritePtr& s) {
                                  if (eng::Image* im = r.get()) {
                                      im->sprite = s;
                                      im->setNativeSize();
                                      im->color.a = 1;
                                  }
                              });
                }
            if (auto* b = buttonOf(slot)) b->AddEvent(fw::Listener::fromLambda(this, [this, i](eng::Node*) { OnSelectStyle(i); }));
        }
        if (_clickGuideSetep == 4) StartGuide(4, nullptr);
        updateAdMark();
        ResetFurnitureColor(_color.selection);
        if (auto* b = buttonOf(p->findChild("btnOk"))) b->AddEvent(fw::Listener::bind(this, &BuildPalace::OnConfirmColor));
        if (auto* b = buttonOf(p->findChild("closebtn"))) b->AddEvent(fw::Listener::bind(this, &BuildPalace::OnCloseColor));
    });
}

void BuildPalace::updateAdMark() {
    eng::Node* ok = _colorPanel.get() ? _colorPanel.get()->findChild("btnOk") : nullptr;
    if (!ok) return;
    const bool ad = CheckHasAd(_color.selection, _color.taskid);
    show(ok->findChild("ad"), ad);
    if (eng::Node* label = ok->findChild("Label")) label->anchoredPosition = {ad ? 17.8f : 0.0f, 0};
}

void BuildPalace::ResetFurnitureColor(int selectIndex) {
    for (int i = 0; i < static_cast<int>(_color.items.size()); ++i) {
        eng::Node* slot = _color.items[static_cast<size_t>(i)].get();
        auto* img = slot ? slot->getComponent<eng::Image>() : nullptr;
        if (!img) continue;
        eng::Weak<eng::Image> r(img);
        LoadImage(fw::CustomBundle::Furniture, picturePath(i == selectIndex ? "selectcolor2" : "selectcolor1"),
                  [r](const eng::SpritePtr& s) {
                      if (eng::Image* im = r.get()) im->sprite = s;
                  });
    }
}

void BuildPalace::placeStyle(int index) {
    if (index < 0 || index >= static_cast<int>(_color.styles.size())) return;
    AddAFurniture(_color.taskid, _color.styles[static_cast<size_t>(index)], _color.pos, _color.mappos, _color.node, true);
}

void BuildPalace::OnSelectStyle(int index) {
    _color.selection = index;
    eng::Node* piece = targetMap.get() ? targetMap.get()->findChild(_color.node) : nullptr;
    if (piece) {
        eng::Weak<eng::Node> self(node());
        eng::Tweens::fadeTo(piece, 0.2f, 0.2f)->onComplete([this, self, index] {
            if (self.get()) placeStyle(index);
        });
    } else {
        placeStyle(index);
    }
    ResetFurnitureColor(index);
    updateAdMark();
}

void BuildPalace::OnConfirmColor(eng::Node*) {
    show(_colorPanel.get() ? _colorPanel.get()->findChild("guidehand") : nullptr, false);
    if (CheckHasAd(_color.selection, _color.taskid)) {
        eng::Weak<eng::Node> self(node());
        fw::AdsUtils::ShowRewardVideo(AdType::Any, [this, self] {
            if (!self.get()) return;
            fw::FBUtils::LotEvent("ad_furnitureColor", false);
            applyColor();
        });
        return;
    }
    const MapTaskData* task = GetSingleTask(_color.taskid);
    UserData* u = UserSaveUtil::user();
    if (u && u->SubCoin(task ? task->AMOUNT : 0)) {
        applyColor();
        return;
    }
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(kNoCoinsText)});
}

void BuildPalace::applyColor() {
    show(_colorPanel.get(), false);
    UserData* u = UserSaveUtil::user();
    const std::vector<MapTaskData>* table = tasks();
    if (!u || !table) return;
    const size_t sel = static_cast<size_t>(_color.selection);
    u->ConfirmTaskStyle(_color.taskid, _color.selection, sel < _color.styles.size() ? _color.styles[sel] : std::string());
    if (_clickGuideSetep == 4) {
        // The guided confirmation is made: the guide and its tap layer end here.
        _clickGuideSetep = 0;
        show(touchLayer.get(), false);
    }
    if (!palace::showsLastTip(u->GetTaskCompletedList().size(), table->size())) RefreshTasks(true);
    if (auto* s = sfx()) s->PlayEffect(SFXID::changeColor);
}

void BuildPalace::OnCloseColor(eng::Node*) {
    if (_clickGuideSetep == 4) return;
    show(_colorPanel.get(), false);
    placeStyle(_color.initial);
    show(_colorPanel.get() ? _colorPanel.get()->findChild("guidehand") : nullptr, false);
}

// ---- guide hands ----

void BuildPalace::StartGuide(int clickGuide, eng::Node* taskItem) {
    eng::Node* hand = nullptr;
    eng::Node* map = targetMap.get();
    switch (clickGuide) {
        case 1: hand = trimBtn.get() ? trimBtn.get()->findChild("guidehand") : nullptr; break;
        case 2: hand = map ? map->find("b1/guidehand") : nullptr; break;
        case 3:
            show(trimBtn.get() ? trimBtn.get()->findChild("guidehand") : nullptr, false);
            hand = taskItem ? taskItem->findChild("guidehand") : nullptr;
            break;
        case 4:
            show(map ? map->find("b1/guidehand") : nullptr, false);
            if (_colorPanel.get() && _colorPanel.get()->activeInHierarchy()) {
                hand = _colorPanel.get()->findChild("guidehand");
                show(touchLayer.get(), true);
            }
            break;
        case 5: hand = _btnLottery.get() ? _btnLottery.get()->findChild("guidehand") : nullptr; break;
        default: break;
    }
    _clickGuideSetep = clickGuide;
    if (!hand) return;
    hand->setActive(true);
    eng::Tweens::killTweensOf(hand);
    const float base = hand->localScale.x;
    auto seq = eng::Tweens::sequence();
    seq->append(eng::Tweens::scaleTo(hand, base * 1.1f, 0.5f));
    seq->appendCallback([hand, base] { hand->localScale = {base, base, base}; });
    seq->setLoops(-1);
}

// ---- the dialog ----

void BuildPalace::UpdateDialogs(const std::string& title, int director, int roleID) {
    eng::Node* box = roleTalkNode.get();
    if (!box) return;
    eng::Node* role = box->findChild("role");
    eng::Node* bubble = box->findChild("talkbg");
    eng::Node* label = box->find("talkbg/label");
    setText(label, "");
    show(trimBtn.get(), false);
    touchTimes = 0;
    const int speaker = palace::dialogSpeaker(roleID);
    const bool fade = speaker != _curRole;
    _curRole = speaker;
    const int side = palace::dialogSide(director);
    auto load = [this](eng::Node* n, const std::string& pic) {
        auto* img = n ? n->getComponent<eng::Image>() : nullptr;
        if (!img) return;
        eng::Weak<eng::Image> r(img);
        LoadImage(fw::CustomBundle::Furniture, picturePath(pic), [r](const eng::SpritePtr& s) {
            if (eng::Image* i = r.get()) {
                i->sprite = s;
                i->setNativeSize();
            }
        });
    };
    load(role, "role" + std::to_string(speaker));
    load(bubble, "talkbg" + std::to_string(side));
    const float h = fw::IUtils::GetScreen(node()->root()).y;
    const float y = static_cast<float>(palace::dialogTextOffset(title));
    eng::Node* text = bubble && bubble->childCount() > 0 ? bubble->child(0) : nullptr;
    if (side == 2) {
        if (role) role->anchoredPosition = {148, -h / 2};
        if (bubble) bubble->anchoredPosition = {-170, -28};
        if (text) text->anchoredPosition = {-5, y};
    } else if (side == 1) {
        if (role) role->anchoredPosition = {-145, -h / 2};
        if (bubble) bubble->anchoredPosition = {130, -28};
        if (text) text->anchoredPosition = {5, y};
    }
    auto alpha = [](eng::Node* n, float a) {
        if (auto* i = n ? n->getComponent<eng::Image>() : nullptr) i->color.a = a;
    };
    alpha(role, 0);
    alpha(bubble, 0);
    currentTips = title;
    box->setActive(true);
    isDialogFinish = false;
    if (fade) {
        eng::Weak<eng::Node> self(node());
        eng::Tweens::fadeTo(role, 1.0f, 0.5f)->withEase(eng::Ease::InOutQuad);
        eng::Tweens::fadeTo(bubble, 1.0f, 0.5f)->withEase(eng::Ease::InOutQuad)->onComplete([this, self] {
            if (self.get()) startTyping();
        });
    } else {
        alpha(role, 1);
        alpha(bubble, 1);
        startTyping();
    }
}

void BuildPalace::startTyping() {
    eng::Node* label = roleTalkNode.get() ? roleTalkNode.get()->find("talkbg/label") : nullptr;
    auto* typer = label ? label->getComponent<TypewriterEffect>() : nullptr;
    if (auto* s = sfx()) s->PlayEffect(SFXID::typeWriter);
    if (!typer) {
        setText(label, currentTips);
        isDialogFinish = true;
        return;
    }
    eng::Weak<eng::Node> self(node());
    typer->onTypingCompleted = [this, self](const std::string&) {
        if (!self.get()) return;
        isDialogFinish = true;
        if (auto* s = sfx()) s->stopEffect(SFXID::typeWriter);
    };
    typer->StartTypeText(currentTips, 0);
}

void BuildPalace::DisplayAllFurnitures() {
    eng::Node* label = roleTalkNode.get() ? roleTalkNode.get()->find("talkbg/label") : nullptr;
    if (auto* typer = label ? label->getComponent<TypewriterEffect>() : nullptr) {
        typer->onTypingCompleted = nullptr;
        typer->typingJob.reset();  // stops the typing where it is
    }
    setText(label, currentTips);
    isDialogFinish = true;
}

void BuildPalace::OnDialogTap(eng::Node*) {
    eng::Node* box = roleTalkNode.get();
    eng::Node* layer = touchLayer.get();
    if (!box || !layer || !box->activeInHierarchy() || !layer->activeInHierarchy()) return;
    if (!isDialogFinish && touchTimes == 0) {
        if (auto* s = sfx()) s->stopEffect(SFXID::typeWriter);
        DisplayAllFurnitures();
        touchTimes = 1;
        return;
    }
    closeDialog();
}

void BuildPalace::closeDialog() {
    show(roleTalkNode.get(), false);
    show(touchLayer.get(), false);
    show(colorLayer.get(), false);
    show(trimBtn.get(), true);
    RefreshTasks(false);
    touchTimes = 0;
}
