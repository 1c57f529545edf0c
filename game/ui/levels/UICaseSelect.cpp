/*
 * Fills the case list, unlocks cases through rewarded videos and opens the chosen level. Entry i
 * stands for case i + 1, and a click carries that number through OnClickCase, which checks the
 * unlock record, into EnterCase. EnterCase stores it in the save's caseLv, which the tips, win and
 * lose views read later to pick their texts and levels. The first showing starts the minigame
 * music and hides the top bar's buttons; OnClickClose undoes both.
 */
#include "game/ui/levels/UICaseSelect.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "framework/text/LanguageUtils.h"
#include "game/config/AdType.h"
#include "game/config/Events.h"
#include "game/config/LanguageType.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/CaseRules.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UICaseSelect)

namespace {
CaseData* caseData() {
    auto* save = UserSaveUtil::Instance();
    return save ? save->GetCaseData() : nullptr;
}
// Without case data each case counts as locked, so its entry shows the advert mark and a click
// asks for a video.
bool isUnlocked(int n) {
    CaseData* c = caseData();
    return c && c->GetIsUnlock(n);
}
}  // namespace

const eng::FieldTable* UICaseSelect::fields() const {
    static const eng::Fields<UICaseSelect> table{
        {"closeBtn", &UICaseSelect::closeBtn},
        {"layout", &UICaseSelect::layout},
    };
    return &table;
}

void UICaseSelect::onFirstShown() {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->playMusic(SFXID::minigame_main, true, 1);
    RegisterObserver<events::RefreshCaseSelect>(fw::Listener::bind(this, &UICaseSelect::BuildList));
    BuildList();
    bindPopupButton(closeBtn.get(), fw::Listener::bind(this, &UICaseSelect::OnClickClose));
    // The top bar's wheel and gift buttons would float over the scenes and their tips button.
    NotifyObserver(events::DisplayObject{false});
}

// Runs at the first showing and again on RefreshCaseSelect, so the marks follow the current unlock
// record.
void UICaseSelect::BuildList() {
    eng::Node* list = layout.get();
    if (!list) return;
    const bool simplified = fw::LanguageUtils::currentLan == LanguageType::Simplified_Chinese;
    for (int i = 0; i < list->childCount(); ++i) {
        const int n = i + 1;
        eng::Node* entry = list->child(i);
        const bool open = isUnlocked(n);
        if (auto* button = entry->getComponentInChildren<fw::BaseButton>(true)) {
            if (eng::Node* mark = button->node()->findChild("adNode")) mark->setActive(!open);
            button->AddEvent(fw::Listener::fromLambda(this, [this, n](eng::Node*) { OnClickCase(n); }));
        }
        eng::Node* picture = entry->childCount() > 0 ? entry->child(0) : nullptr;
        if (eng::Image* img = picture ? picture->getComponent<eng::Image>() : nullptr) {
            // The sprite may arrive after the entry is gone, so the callback holds a weak
            // reference and tests it first.
            eng::Weak<eng::Image> ref(img);
            LoadImage(fw::CustomBundle::Images, cases::casePicturePath(n, simplified), [ref](const eng::SpritePtr& s) {
                if (eng::Image* im = ref.get()) im->sprite = s;
            });
        }
    }
}

void UICaseSelect::OnClickCase(int n) {
    if (isUnlocked(n)) {
        EnterCase(n);
        return;
    }
    // The list may be closed before the reward arrives; then nothing is unlocked and no level
    // opens.
    eng::Weak<UICaseSelect> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self, n] {
        UICaseSelect* v = self.get();
        if (!v || v->isClose) return;
        fw::FBUtils::LotEvent("ad_unlockCase", false);
        if (CaseData* c = caseData()) c->SetIsUnlock(n);  // the list redraws from its event
        v->EnterCase(n);
    });
}

void UICaseSelect::EnterCase(int n) {
    // A negative id means there is no level to open, and caseLv stays as it was. Otherwise caseLv
    // is written before the view opens: the third entry stores 3, then opens case 3's level.
    const int level = cases::levelViewOf(n);
    if (level < 0) return;
    if (auto* save = UserSaveUtil::Instance()) save->caseLv = n;
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(level, VID::UICaseSelect);
}

void UICaseSelect::OnClickClose(eng::Node*) {
    if (auto* sfx = fw::SFXMgr::Instance()) {
        sfx->stopMusic(SFXID::minigame_main);
        sfx->playMusic(SFXID::bgMain, true, 0.5f);
    }
    NotifyObserver(events::DisplayObject{true});
    CloseView(fw::Args{static_cast<int>(VID::UICaseSelect)});
}
