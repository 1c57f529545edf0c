// The palace scene itself: its parts, its opening, the coin counter, the animals, closing.
#include "game/ui/palace/BuildPalace.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/PalaceRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/palace/PalaceViewHelpers.h"

using palace_view::buttonOf;
using palace_view::sfx;
using palace_view::show;

PALACE_VIEW_CLASS(BuildPalace)

const eng::FieldTable* BuildPalace::fields() const {
    // Built once on the first call; the static table keeps the returned pointer valid afterwards.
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
    // The palace music replaces the main menu's. OnClickClose makes the opposite exchange, so a
    // change to either sound here needs its match there.
    if (auto* s = sfx()) {
        s->stopMusic(SFXID::bgMain);
        s->playMusic(SFXID::buildPalace, true, 1.0f);
    }
    OnUpdateDiamond();
    RegisterObserver(fw::Listener::bind(this, &BuildPalace::OnRushTask));
    RegisterObserver(fw::Listener::bind(this, &BuildPalace::OnTaskDone));
    RegisterObserver(fw::Listener::bind(this, &BuildPalace::OnStyleBought));
    // OnUpdateDiamond and RefreshAnimals take no event argument, so the event type is named here.
    // Two events lead to the same counter, which is harmless because it is read afresh each time.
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
            // The hint hand on the button is put away at the first click, before the wheel opens.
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
        // The picture may arrive after the image is gone, so the callback keeps a weak reference
        // and drops the sprite in that case.
        eng::Weak<eng::Image> ref(img);
        UserData* u = UserSaveUtil::user();
        LoadImage(fw::CustomBundle::ProfilePicture, "/z/z" + std::to_string(u ? u->GetRoleLevel() : 1) + ".png",
                  [ref](const eng::SpritePtr& sprite) {
                      if (eng::Image* i = ref.get()) i->sprite = sprite;
                  });
    }
    // The list items and style slots are small templates of their own.
    eng::Weak<eng::Node> self(node());
    // Capturing this does not keep the scene alive, so the weak node is tested before any member
    // is used. A failed load leaves the row template unset.
    TemplateRows::load("palace/TaskItem", [this, self](const std::shared_ptr<eng::TemplateAsset>& t) {
        if (!self.get() || !t) return;
        _taskItem.set(t);
        // A task refresh asked for before the template was there has been kept with its event and
        // is carried out now. The flag is cleared first, so the replay happens once and a new wait
        // set during RefreshTasks would not be wiped.
        if (_refreshWaiting) {
            _refreshWaiting = false;
            RefreshTasks(_refreshWaitingEvent);
        }
    });
    TemplateRows::load("palace/StyleItem", [this, self](const std::shared_ptr<eng::TemplateAsset>& t) {
        if (self.get() && t) _itemNode.set(t);
    });
    AllTaskListRefresh();
    // Shows the animals earned in earlier sessions; the event covers those won while the scene is
    // open.
    RefreshAnimals();
}

// Looks up a path below the task panel, and gives null when the panel itself is missing.
eng::Node* BuildPalace::panelChild(const char* path) const { return taskbg.get() ? taskbg.get()->find(path) : nullptr; }

// Rewrites the counter from the user data instead of adding a change, so repeated or out-of-order
// events still end at the right number. Without a user it shows 0.
void BuildPalace::OnUpdateDiamond() {
    UserData* u = UserSaveUtil::user();
    if (eng::Text* t = _coinTmp.get()) t->text = std::to_string(u ? u->GetCoin() : 0);
}

// Only ever turns animals on: a reward not yet earned leaves its node as the template set it. The
// single lion reward brings out both lions.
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
    // Null when there is no data manager, which both lookups below treat as "not found".
    DataMgr* data = DataMgr::Instance();
    return data ? data->GetMapTaskData() : nullptr;
}

// The result points into the task table itself, not to a copy, so it must not be kept across a
// change that adds, removes or reorders entries. An unknown id gives null.
const MapTaskData* BuildPalace::GetSingleTask(int id) const {
    const std::vector<MapTaskData>* table = tasks();
    if (!table) return nullptr;
    for (const auto& t : *table)
        if (t.id == id) return &t;
    return nullptr;
}

const MapTaskData* BuildPalace::GetTaskDataByName(const std::string& name) const {
    const std::vector<MapTaskData>* table = tasks();
    // An empty name is turned away first; otherwise it would match the first task whose nodename
    // or targetName is blank.
    if (!table || name.empty()) return nullptr;
    // One name is compared with three fields, and the first task in table order that matches by
    // any of them wins. Of the pictures only the first counts: with imgName holding "a" and "b",
    // "a" finds the task and "b" does not.
    for (const auto& t : *table)
        if ((!t.imgName.empty() && t.imgName[0] == name) || t.nodename == name || t.targetName == name) return &t;
    return nullptr;
}

bool BuildPalace::CheckHasAd(int selectid, int taskid) const {
    UserData* u = UserSaveUtil::user();
    // The rule itself lives in the palace namespace; this only finds the task's saved record.
    // Without a user it passes null, so that function has to accept a missing record.
    return palace::CheckHasAd(u ? u->GetTaskDataFormList(taskid) : nullptr, selectid);
}


void BuildPalace::OnClickClose(eng::Node*) {
    // Gives the main menu its music back at half volume, where the palace piece played at full.
    // The exchange is made before CloseView, while the scene is still open.
    if (auto* s = sfx()) {
        s->stopMusic(SFXID::buildPalace);
        s->playMusic(SFXID::bgMain, true, 0.5f);
    }
    CloseView(fw::Args{VID::BuildPalace});
}

// Shared by the coin and lottery buttons, which leave coinsShort at its default. The amount is
// passed on to the wheel as the second argument, after a fixed false, and that order is what the
// view receives.
void BuildPalace::OpenLottery(int coinsShort) {
    eng::Log::info("palace: opening the coin wheel");
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::Lottery2, -1, fw::Args{false, coinsShort});
}


