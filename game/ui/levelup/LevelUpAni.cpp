/*
 * Plays the scene of a new rank. On first show it reads the user's rank, requests the matching
 * skeleton and background, and starts a typewriter on the words, a repeating typing sound and a
 * one-shot timer for the close button. The end of the typing stops the sound, while the timer runs
 * on its own, so the player may leave before the words are complete. Closing opens the rank card
 * before this view goes away.
 */
#include "game/ui/levelup/LevelUpAni.h"

#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/assets/ResLoader.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/datas/UserData.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/messenger/MessengerUi.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(LevelUpAni)

namespace {
constexpr const char* kSkeletonSuffix = ".skel.json";
}

// Rank 3 gives "/3/nv3.skel.json", rank 8 gives "/8/skeleton37.skel.json".
std::string LevelUpAni::characterPath(int lv) {
    const std::string l = std::to_string(lv);
    return "/" + l + "/" + (lv == 8 ? std::string("skeleton37") : "nv" + l) + kSkeletonSuffix;
}

// Clamped at both ends: the table has nine entries, so last is 8. Rank -1 reads entry 0 (102), and
// rank 12 reads entry 8 (110).
int LevelUpAni::dialogText(int lv) {
    const int last = static_cast<int>(std::size(_dialogList)) - 1;
    return _dialogList[lv < 0 ? 0 : (lv > last ? last : lv)];
}

const eng::FieldTable* LevelUpAni::fields() const {
    static const eng::Fields<LevelUpAni> table{
        {"closebtn", &LevelUpAni::closebtn},
        {"talklabel", &LevelUpAni::talklabel},
        {"rolesprite", &LevelUpAni::rolesprite},
        {"bg", &LevelUpAni::bg},
    };
    return &table;
}

void LevelUpAni::onFirstShown() {
    UserData* u = msgui::user();
    _level = u ? u->GetRoleLevel() : 1;
    const std::string text = TextStrUtils::GetString(dialogText(_level));

    // The load may end after the view is gone, so the callback holds a weak reference to the node
    // and does nothing when that is empty.
    eng::Weak<eng::Node> sprite = rolesprite;
    if (auto* loader = fw::ResLoader::Instance())
        loader->LoadOwned<std::shared_ptr<eng::SkeletonAsset>>(
            fw::CustomBundle::Characters, characterPath(_level), [sprite](const std::shared_ptr<eng::SkeletonAsset>& asset) {
                eng::Node* n = sprite.get();
                auto* g = n ? n->getComponent<eng::SkeletonGraphic>() : nullptr;
                if (!g || !asset || !asset->data) return;
                g->setData(asset->data);
                g->play("animation", true);
            });
    // Ranks 3, 6 and 7 get a position of their own; the others keep the one from the layout.
    if (eng::Node* n = rolesprite.get()) {
        if (_level == 7) n->anchoredPosition = {0, -143};
        else if (_level == 6) n->anchoredPosition = {0, -163};
        else if (_level == 3) n->anchoredPosition = {0, -195};
    }
    msgui::loadInto(bg.get(), fw::CustomBundle::Backgrounds, "/type1/" + std::to_string(_level) + ".png");
    msgui::setActive(closebtn, false);
    msgui::onClick(closebtn.get(), fw::Listener::bind(this, &LevelUpAni::OnClickClose));
    ScheduleOnce(fw::Listener::bind(this, &LevelUpAni::ShowClose), kCloseDelay);
    // Repeats without a count until OnTypingDone takes it off the schedule.
    Schedule(fw::Listener::bind(this, &LevelUpAni::PlayTypeSound), kTypeSoundInterval, -1);
    if (eng::Node* n = talklabel.get()) {
        auto* typer = n->getComponent<TypewriterEffect>();
        if (!typer) typer = n->addComponent<TypewriterEffect>();
        eng::Weak<LevelUpAni> self(this);
        // Set before StartTypeText, so that even a text that ends at once finds its handler, and
        // after the sound was scheduled, so that there is something to stop.
        typer->onTypingCompleted = [self](const std::string&) {
            if (LevelUpAni* v = self.get()) v->OnTypingDone();
        };
        typer->StartTypeText(text, kTypeDelay);
    }
}

bool LevelUpAni::isTyping() const {
    eng::Node* n = talklabel.get();
    auto* typer = n ? n->getComponent<TypewriterEffect>() : nullptr;
    return typer && typer->isTyping();
}

void LevelUpAni::ShowClose() { msgui::setActive(closebtn, true); }

void LevelUpAni::PlayTypeSound() {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::typeWriter);
}

// The listener bound here has to name the same object and method as the one given to Schedule, or
// the typing sound goes on repeating.
void LevelUpAni::OnTypingDone() {
    if (auto* js = fw::JobScheduler::Instance()) js->unSchedule(fw::Listener::bind(this, &LevelUpAni::PlayTypeSound));
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopAllEffect();
}

// The isClose check keeps a second press from opening a second card. No rank is handed over:
// PromotionCard::Init reads the user's rank itself when its first argument is not an int.
void LevelUpAni::OnClickClose(eng::Node*) {
    if (isClose) return;
    msgui::openView(static_cast<int>(VID::PromotionCard), static_cast<int>(VID::MainMenu));
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopAllEffect();
    CloseView();
}
