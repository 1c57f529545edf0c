/*
 * Draws one card per reward day and pays out the reached days not yet claimed. onFirstShown fixes
 * dayCount, and InitViews then sorts the days by it and by the save's sign marks, collecting the
 * claimable ones in canSign. OnClickGet works from that list alone, so InitViews has to run again
 * after each change to the marks.
 */
#include "game/ui/signin/SignIn.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/views/ViewMgr.h"
#include "framework/analytics/FBUtils.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(SignIn)

namespace {

// Also switches the child on, because an earlier pass may have hidden it. A missing card or child
// is skipped.
void setText(eng::Node* card, const char* child, const std::string& text) {
    eng::Node* n = card ? card->findChild(child) : nullptr;
    if (!n) return;
    n->setActive(true);
    if (auto* t = n->getComponent<eng::Text>()) t->text = text;
}

void showChild(eng::Node* card, const char* child, bool on) {
    if (eng::Node* n = card ? card->findChild(child) : nullptr) n->setActive(on);
}

}  // namespace

const eng::FieldTable* SignIn::fields() const {
    static const eng::Fields<SignIn> table{
        {"btnClose", &SignIn::btnClose},
        {"btnGet", &SignIn::btnGet},
        {"items", &SignIn::items},
    };
    return &table;
}

void SignIn::onFirstShown() {
    UserData* u = UserSaveUtil::user();
    // Without user data day 1 still counts as reached, but OnClickGet then returns before paying.
    dayCount = u ? u->CalculateLoginDays() : 1;
    InitViews();
    BindEvent();
}

void SignIn::InitViews() {
    // Emptied first because this runs again after a claim; otherwise days would be listed twice.
    canSign.clear();
    UserData* u = UserSaveUtil::user();
    for (int k = 1; k <= static_cast<int>(rewards.size()); ++k) {
        // With fewer cards than rewards the card is null and draws nothing, yet its day can still
        // become claimable.
        eng::Node* card = k - 1 < static_cast<int>(items.size()) ? items[static_cast<size_t>(k - 1)].get() : nullptr;
        const std::string gold = "x" + std::to_string(rewards[static_cast<size_t>(k - 1)]);
        setText(card, "day", TextStrUtils::Format(TextStrUtils::GetString(kDayText), {std::to_string(k)}));
        // With dayCount 3, cards 1 to 3 go on to the claim check, while 4 and 5 stop here.
        if (k > dayCount) {
            // A day still to come shows only its gift.
            setText(card, "text", gold);
            showChild(card, "num", false);
            showChild(card, "check", false);
            showChild(card, "glow", false);
            continue;
        }
        // On a reached day "text" tells the claim state, so the gold amount moves to "num".
        setText(card, "num", gold);
        const bool claimed = u && u->GetSignData(k);
        setText(card, "text", TextStrUtils::GetString(claimed ? kClaimedText : kClaimableText));
        showChild(card, "check", claimed);
        showChild(card, "glow", !claimed);
        if (!claimed) canSign.push_back(k);
    }
}

void SignIn::BindEvent() {
    auto bindButton = [](eng::Node* n, fw::UIEventProxy handler) {
        if (!n) return;
        auto* b = n->getComponent<fw::BaseButton>();
        if (!b) b = n->addComponent<fw::BaseButton>();
        b->AddEvent(std::move(handler));
    };
    bindButton(btnClose.get(), fw::Listener::bind(this, &SignIn::OnClickClose));
    bindButton(btnGet.get(), fw::Listener::bind(this, &SignIn::OnClickGet));
}

void SignIn::OnClickClose(eng::Node*) { CloseView(); }

void SignIn::OnClickGet(eng::Node*) {
    if (canSign.empty()) {
        if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(kNothingText)});
        return;
    }
    UserData* u = UserSaveUtil::user();
    if (!u) return;
    int total = 0;
    for (int k : canSign) {
        u->SetSignData(k);
        fw::FBUtils::LotEvent("SignReward" + std::to_string(k), false);
        total += rewards[static_cast<size_t>(k - 1)];
    }
    // Runs after the loop because it rebuilds canSign, the list being walked. The new marks leave
    // these days out, so the next press finds nothing to claim.
    InitViews();
    // Paid as one sum, not day by day.
    u->AddGold(total);
}
