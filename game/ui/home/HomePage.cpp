/*
 * Runs the home screen: rank title, portrait, animated character, background, red dot and the
 * buttons to other views. onFirstShown opens the top layer, starts the music, fills the screen and
 * then binds events and buttons. InitViews loads background and character in one task whose final
 * callback is HideLoading. Later events refresh parts of the page: RefreshHome redoes title,
 * character, background and portrait, RoleUplevel the portrait, ViewClosed the red dot. Loads
 * report back through weak references, since the page may be gone by then.
 */
#include "game/ui/home/HomePage.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/assets/ResLoader.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "framework/jobs/LifeCallbackEX.h"
#include "game/config/AdType.h"
#include "game/config/Events.h"
#include "game/datas/ChatRules.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(HomePage)

namespace {

constexpr const char* kSkeletonSuffix = ".skel.json";

// Names HomePage as the opener, the id that OnOpenFailed compares with fromId.
void openView(VID vid) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(vid, VID::HomePage);
}

}  // namespace

UserData* HomePage::user() { return UserSaveUtil::user(); }

// Without a user the rank counts as 1, so the title and the asset paths can still be formed.
int HomePage::level() const {
    UserData* u = user();
    return u ? u->GetRoleLevel() : 1;
}

// Rank 3 gives "/3/nv3.skel.json", rank 8 gives "/8/skeleton37.skel.json".
std::string HomePage::characterPath(int lv) {
    const std::string lvs = std::to_string(lv);
    // Rank 8's character was drawn under another file name.
    const std::string file = lv == 8 ? "skeleton37" : "nv" + lvs;
    return "/" + lvs + "/" + file + kSkeletonSuffix;
}

const eng::FieldTable* HomePage::fields() const {
    static const eng::Fields<HomePage> table{
        {"btnMap", &HomePage::btnMap},
        {"btnMiniGame", &HomePage::btnMiniGame},
        {"btnStart", &HomePage::btnStart},
        {"btnSign", &HomePage::btnSign},
        {"btnTest1", &HomePage::btnTest1},
        {"btnTest2", &HomePage::btnTest2},
        {"btnHouse", &HomePage::btnHouse},
        {"btnAdMap1", &HomePage::btnAdMap1},
        {"btnAdMap2", &HomePage::btnAdMap2},
        {"btnRemoveAds", &HomePage::btnRemoveAds},
        {"btnAddGolds", &HomePage::btnAddGolds},
        {"playerLvLbl", &HomePage::playerLvLbl},
        {"bg", &HomePage::bg},
        {"headIcon", &HomePage::headIcon},
        {"_role", &HomePage::_role},
    };
    return &table;
}

void HomePage::onFirstShown() {
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::TopLayer, VID::UINone);
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->playMusic(SFXID::bgMain, true, kMusicVolume);
    InitViews();
    BindEvent();
    CheckNewMsg();
    fw::FBUtils::LotEvent(fw::FBEvent::HomePage, true);
}

void HomePage::InitViews() {
    const int lv = level();
    if (eng::Node* n = playerLvLbl.get())
        if (auto* t = n->getComponent<eng::Text>()) t->text = DataMgr::Instance() ? DataMgr::Instance()->GetCharacterTitle(lv) : "";
    // Portrait and button states stay outside the task below, so the loading cover does not wait
    // for them.
    RefreshHeadIcon();
    RefreshBtns();

    auto task = std::make_shared<fw::LifeCallbackEX>("loadHome");
    eng::Weak<HomePage> self(this);
    task->addAction([self](const fw::LifeCallbackEX::Done& done) {
        HomePage* home = self.get();
        if (!home) return;
        // The done signal travels inside the event, which lets one method serve both this first
        // load and later refreshes that send an empty event.
        home->RefreshBackGround(events::RefreshBackGround{fw::Callback(done)});
    });
    task->addAction([self, lv](const fw::LifeCallbackEX::Done& done) {
        HomePage* home = self.get();
        if (!home) return;
        home->ResetHeight(lv);
        home->loadCharacter(lv, done);
    });
    task->addCallback([self] {
        if (HomePage* home = self.get()) home->HideLoading();
    });
    _loadHome = task;
    task->asynRun(true);
}

void HomePage::BindEvent() {
    RegisterObserver(fw::Listener::bind(this, &HomePage::RefreshBackGround));
    // Handlers without a parameter need the event type named here; for RefreshBackGround and
    // OnOpenFailed it follows from their parameter.
    RegisterObserver<events::RoleUplevel>(fw::Listener::bind(this, &HomePage::RefreshHeadIcon));
    RegisterObserver<events::RefreshHome>(fw::Listener::bind(this, &HomePage::RefreshHome));
    // The player may have answered in the view that just closed, so the red dot is worked out
    // again.
    RegisterObserver<events::ViewClosed>(fw::Listener::bind(this, &HomePage::CheckNewMsg));
    RegisterObserver(fw::Listener::bind(this, &HomePage::OnOpenFailed));
    // Pairs a button member with its handler, so one loop wires all eleven buttons. A new button
    // needs a line in this table as well as one in fields().
    struct Binding {
        eng::Weak<eng::Node> HomePage::*button;
        void (HomePage::*handler)(eng::Node*);
    };
    static const Binding bindings[] = {
        {&HomePage::btnMap, &HomePage::OnClickMap},           {&HomePage::btnMiniGame, &HomePage::OnClickMiniGame},
        {&HomePage::btnStart, &HomePage::OnClickStart},       {&HomePage::btnSign, &HomePage::OnClickSign},
        {&HomePage::btnTest1, &HomePage::OnClickTest1},       {&HomePage::btnTest2, &HomePage::OnClickTest2},
        {&HomePage::btnRemoveAds, &HomePage::OnClickRemoveAds}, {&HomePage::btnAddGolds, &HomePage::OnClickAddGolds},
        {&HomePage::btnHouse, &HomePage::OnClickHouse},       {&HomePage::btnAdMap1, &HomePage::OnClickAdMap1},
        {&HomePage::btnAdMap2, &HomePage::OnClickAdMap2},
    };
    for (const auto& b : bindings) {
        eng::Node* n = (this->*(b.button)).get();
        if (!n) continue;
        auto* button = n->getComponent<fw::BaseButton>();
        // A node without a BaseButton is given one, so a plain node can serve as a button; a
        // button missing from the layout was skipped above.
        if (!button) button = n->addComponent<fw::BaseButton>();
        button->AddEvent(fw::Listener::bind(this, b.handler));
    }
}

void HomePage::CheckNewMsg() {
    eng::Node* start = btnStart.get();
    eng::Node* red = start ? start->findChild("red") : nullptr;
    if (!red) return;
    // One role awaiting the player is enough to light the dot. Null roles are passed over, and
    // without a DataMgr the dot goes dark.
    bool waiting = false;
    if (DataMgr* data = DataMgr::Instance())
        for (RoleData* r : data->GetTalkRoleList())
            if (r && chat::awaitsPlayer(r->State)) waiting = true;
    red->setActive(waiting);
}

// Repeats the first fill without the task or the loading cover: the null done and the empty event
// let both loads finish without signalling anyone.
void HomePage::RefreshHome() {
    const int lv = level();
    if (eng::Node* n = playerLvLbl.get())
        if (auto* t = n->getComponent<eng::Text>()) t->text = DataMgr::Instance() ? DataMgr::Instance()->GetCharacterTitle(lv) : "";
    ResetHeight(lv);
    loadCharacter(lv, nullptr);
    RefreshBackGround({});
    RefreshHeadIcon();
}

void HomePage::RefreshBackGround(const events::RefreshBackGround& e) {
    UserData* u = user();
    // Without a user the background of map "1" is shown.
    const std::string key = u ? u->GetUsingMapData() : "1";
    // Copied because the event is only a reference, often to a temporary, and may be gone when the
    // sprite arrives.
    const fw::Callback done = e.done;
    eng::Weak<HomePage> self(this);
    LoadImage(fw::CustomBundle::Backgrounds, backgroundPath(key), [self, done](const eng::SpritePtr& sprite) {
        HomePage* home = self.get();
        if (!home) return;
        if (eng::Image* img = home->bg.get()) img->sprite = sprite;
        // Called even when there is no image to fill, since the loading task waits for it; later
        // refreshes leave it empty.
        if (done) done();
    });
}

void HomePage::ResetHeight(int lv) {
    eng::SkeletonGraphic* role = _role.get();
    if (!role) return;
    // The rank 3 and 6 figures stand taller in their frames.
    if (lv == 6) role->node()->anchoredPosition = {0, -160};
    else if (lv == 3) role->node()->anchoredPosition = {0, -191};
}

void HomePage::loadCharacter(int lv, std::function<void()> done) {
    auto* loader = fw::ResLoader::Instance();
    if (!loader) return;
    eng::Weak<HomePage> self(this);
    loader->LoadOwned<std::shared_ptr<eng::SkeletonAsset>>(
        fw::CustomBundle::Characters, characterPath(lv), [self, done](const std::shared_ptr<eng::SkeletonAsset>& asset) {
            HomePage* home = self.get();
            if (!home || !asset || !asset->data) return;
            if (eng::SkeletonGraphic* role = home->_role.get()) {
                // The skeleton goes in before play, because the clip named "animation" belongs to
                // that skeleton's data.
                role->setData(asset->data);
                role->play("animation", true);
            }
            if (done) done();
        });
}

void HomePage::RefreshHeadIcon() {
    const int lv = level();
    eng::Weak<HomePage> self(this);
    LoadImage(fw::CustomBundle::ProfilePicture, portraitPath(lv), [self](const eng::SpritePtr& sprite) {
        if (HomePage* home = self.get())
            if (eng::Image* img = home->headIcon.get()) img->sprite = sprite;
    });
}

void HomePage::RefreshBtns() {
    UserData* u = user();
    if (!u) return;
    // Each button goes once its map's video reward is taken. Slots 0 and 1 are the same indexes
    // OnClickAdMap1 and OnClickAdMap2 pass to AdMapOffer.
    if (eng::Node* b = btnAdMap1.get()) b->setActive(!u->GetVideoRewardMap(0));
    if (eng::Node* b = btnAdMap2.get()) b->setActive(!u->GetVideoRewardMap(1));
}

void HomePage::HideLoading() {
    _loaded = true;
    auto* vm = fw::ViewMgr::Instance();
    // When startedWithStory is set, its answer counts; otherwise the story counts as running if
    // its view is open. With a story, that view is closed, the message sound plays and the loading
    // cover is left alone; without one, the cover is hidden.
    const bool story = startedWithStory ? startedWithStory()
                                        : vm && vm->openView(static_cast<int>(VID::StoryAnimation)) != nullptr;
    if (story) {
        if (vm) vm->CloseViewById(VID::StoryAnimation);
        if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::newmessage);
        return;
    }
    eng::Node* cover = vm ? vm->getUILoading() : nullptr;
    if (!cover) return;
    cover->localScale = node()->localScale;
    cover->setActive(false);
    cover->setSiblingIndex(100000);
}

// ---- buttons ----

void HomePage::OnClickMap(eng::Node*) { openView(VID::CangjingPavilion); }

void HomePage::OnClickMiniGame(eng::Node*) {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopMusic(SFXID::bgMain);
    openView(VID::UICaseSelect);
}

// Both ids are compared, so the same list failing to open from another view does not start the
// home music.
void HomePage::OnOpenFailed(const events::ViewOpenFailed& e) {
    // The case list stops the home music before it opens: a list that never came gives it back.
    if (e.uid == static_cast<int>(VID::UICaseSelect) && e.fromId == static_cast<int>(VID::HomePage))
        if (auto* sfx = fw::SFXMgr::Instance()) sfx->playMusic(SFXID::bgMain, true, kMusicVolume);
}

void HomePage::OnClickStart(eng::Node*) { openView(VID::MainMenu); }
void HomePage::OnClickSign(eng::Node*) { openView(VID::SignIn); }
void HomePage::OnClickTest1(eng::Node*) { openView(VID::UITest1); }
void HomePage::OnClickTest2(eng::Node*) { openView(VID::UITest2); }
void HomePage::OnClickRemoveAds(eng::Node*) { openView(VID::RemoveAds); }
void HomePage::OnClickAddGolds(eng::Node*) { openView(VID::AddGolds); }

void HomePage::OnClickHouse(eng::Node*) {
    DataMgr* data = DataMgr::Instance();
    // Without a DataMgr the house counts as locked and the toast is shown.
    if (data && data->CheckCanUnlockHouse()) {
        openView(VID::LoadingScene);
        return;
    }
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(kLockedHouseText)});
}

// The numbers are the value handed to GetItem, the map to claim and the reward slot: this button
// passes 3 to GetItem and claims map 10 for slot 0.
void HomePage::OnClickAdMap1(eng::Node*) { AdMapOffer(3, 10, 0, "ad_btnMap1"); }
void HomePage::OnClickAdMap2(eng::Node*) { AdMapOffer(4, 11, 1, "ad_btnMap2"); }

// Runs in three stages: the video, then the GetItem view, then that view's result. True as the
// first result claims the map and refreshes buttons and background; false pays 2 gold instead.
void HomePage::AdMapOffer(int reward, int map, int index, const std::string& analyticsName) {
    eng::Weak<HomePage> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self, reward, map, index, analyticsName] {
        auto* vm = fw::ViewMgr::Instance();
        if (!vm) return;
        fw::ArgsCallback onItem = [self, map, index, analyticsName](const fw::Args& result) {
            UserData* u = user();
            if (u) {
                if (result.getBool(0)) {
                    u->ClaimVideoRewardMap(index, map);
                    // The claim above needs only the user and is kept even if the page has gone;
                    // the refresh is then skipped.
                    if (HomePage* home = self.get()) {
                        home->RefreshBtns();
                        home->RefreshBackGround({});
                    }
                } else {
                    u->AddGold(2);
                }
            }
            // Logged once GetItem reports its result, whichever way it went and even without a
            // user.
            fw::FBUtils::LotEvent(analyticsName, false);
        };
        vm->OpenView(VID::GetItem, VID::HomePage, fw::Args{reward, onItem});
    });
}

// No argument is read; the page is only set to the zero anchored position.
void HomePage::Init(const fw::Args&) { node()->anchoredPosition = {0, 0}; }
