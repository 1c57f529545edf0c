// The palace story: the steps between the tasks (dialogs, rewards, guide hands).
#include "game/ui/palace/BuildPalace.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/IUtils.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/PalaceRules.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/ui/palace/PalaceViewHelpers.h"

using palace_view::picturePath;
using palace_view::setText;
using palace_view::sfx;
using palace_view::show;

// Missing entries count as 0, so {50} opens the popup with 50 coins and 0 gold.
void BuildPalace::ShowRewards(const std::vector<int>& rewardnum) {
    // The popup shows a reward the record has already paid (RunPalaceStoryStep).
    const int coins = rewardnum.size() > 0 ? rewardnum[0] : 0;
    const int gold = rewardnum.size() > 1 ? rewardnum[1] : 0;
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::UIGuideReward, VID::BuildPalace, fw::Args{coins, gold});
}

// Plays one step between tasks. A reward comes before a guide hand, and a guide hand before a
// dialog, so at most one of them is shown. A step with nextTask set and neither reward nor guide
// shows nothing and goes straight on.
void BuildPalace::runStoryStep(const MapTaskData& step) {
    const MapTaskData s = step;  // the step outlives any change of the table's storage
    // The step and its reward are stored first, in one save: a game that ends with the reward
    // popup open has been paid, and the popup does not come back.
    UserData* u = UserSaveUtil::user();
    // If the record refuses the step, nothing is shown and the chain is not moved on from here.
    if (!u || !u->RunPalaceStoryStep(s)) return;
    if (s.isreward) {
        const palace::StepReward paid = palace::stepReward(s);
        ShowRewards({paid.coins, paid.gold});
    } else if (s.clickGuide > 0) {
        // No list item is known here. For guide 3 that means the trim button's hand is hidden and
        // the step is stored, but no new hand appears.
        StartGuide(s.clickGuide, nullptr);
    } else if (!s.nextTask) {
        show(touchLayer.get(), true);
        show(colorLayer.get(), true);
        show(taskbg.get(), false);
        // The chain waits while the dialog is open; closeDialog calls RefreshTasks when the player
        // is done reading.
        UpdateDialogs(s.title, s.director, s.roleID);
    }
    // Reads the copy, since showing the step may have run code that replaced the table.
    if (s.nextTask) RefreshTasks(false);
}

// ---- guide hands ----

void BuildPalace::StartGuide(int clickGuide, eng::Node* taskItem) {
    // Each guide number has its hand in a different part of the scene, and steps 3 and 4 also hide
    // the hands of steps 1 and 2. Whatever hand is found then pulses until it is hidden or its
    // tweens are killed.
    eng::Node* hand = nullptr;
    eng::Node* map = targetMap.get();
    switch (clickGuide) {
        case 1: hand = trimBtn.get() ? trimBtn.get()->findChild("guidehand") : nullptr; break;
        case 2: hand = map ? map->find(palace::kGuidedPiece + "/guidehand") : nullptr; break;
        case 3:
            show(trimBtn.get() ? trimBtn.get()->findChild("guidehand") : nullptr, false);
            hand = taskItem ? taskItem->findChild("guidehand") : nullptr;
            break;
        case 4:
            show(map ? map->find(palace::kGuidedPiece + "/guidehand") : nullptr, false);
            // Step 4 may be asked for while the colour panel is still closed. Then only the number
            // is stored, and ChangeFurnitureColor calls this again once the panel is open. The
            // touch layer is shown only together with the hand.
            if (_colorPanel.get() && _colorPanel.get()->activeInHierarchy()) {
                hand = _colorPanel.get()->findChild("guidehand");
                show(touchLayer.get(), true);
            }
            break;
        case 5: hand = _btnLottery.get() ? _btnLottery.get()->findChild("guidehand") : nullptr; break;
        default: break;
    }
    // Stored even when no hand was found, because the colour panel checks for step 4 when it opens
    // and when it closes.
    _clickGuideSetep = clickGuide;
    if (!hand) return;
    hand->setActive(true);
    // Ends a pulse still running from an earlier call, so that two loops do not scale the same
    // hand.
    eng::Tweens::killTweensOf(hand);
    const float base = hand->localScale.x;
    auto seq = eng::Tweens::sequence();
    seq->append(eng::Tweens::scaleTo(hand, base * 1.1f, 0.5f));
    // Sets the size back at the end of each round: a hand of scale 1 grows to 1.1 in half a
    // second, jumps back to 1 and starts again.
    seq->appendCallback([hand, base] { hand->localScale = {base, base, base}; });
    seq->setLoops(-1);
}

// ---- the dialog ----

void BuildPalace::UpdateDialogs(const std::string& title, int director, int roleID) {
    // Prepares the dialog box completely before any text appears: pictures, layout, transparency,
    // then the typing, which waits for the fade if there is one.
    eng::Node* box = roleTalkNode.get();
    if (!box) return;
    eng::Node* role = box->findChild("role");
    eng::Node* bubble = box->findChild("talkbg");
    eng::Node* label = box->find("talkbg/label");
    setText(label, "");
    show(trimBtn.get(), false);
    touchTimes = 0;
    const int speaker = palace::dialogSpeaker(roleID);
    // Only a change of speaker fades in. When the same speaker goes on, role and bubble appear at
    // once and the typing starts directly.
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
    // For any other side the role, bubble and text keep the positions they had.
    if (side == 1 || side == 2) {
        const palace::DialogLayout at = palace::dialogLayout(side);
        // The role is placed half a screen below the anchor, so a screen 1280 units high gives a y
        // of -640.
        if (role) role->anchoredPosition = {at.roleX, -h / 2};
        if (bubble) bubble->anchoredPosition = {at.bubbleX, -28};
        if (text) text->anchoredPosition = {at.textX, y};
    }
    auto alpha = [](eng::Node* n, float a) {
        if (auto* i = n ? n->getComponent<eng::Image>() : nullptr) i->color.a = a;
    };
    alpha(role, 0);
    alpha(bubble, 0);
    currentTips = title;
    box->setActive(true);
    // Must come before startTyping, which sets it to true at once when the label has no
    // typewriter.
    isDialogFinish = false;
    if (fade) {
        eng::Weak<eng::Node> self(node());
        eng::Tweens::fadeTo(role, 1.0f, 0.5f)->withEase(eng::Ease::InOutQuad);
        // The typing hangs on the bubble's fade, so that the text does not run while its
        // background is still invisible.
        eng::Tweens::fadeTo(bubble, 1.0f, 0.5f)->withEase(eng::Ease::InOutQuad)->onComplete([this, self] {
            if (self.get()) startTyping();
        });
    } else {
        alpha(role, 1);
        alpha(bubble, 1);
        startTyping();
    }
}

// Types currentTips into the label and marks the dialog finished on completion. Without a
// TypewriterEffect the whole text is set at once and the dialog counts as finished immediately.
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

// Completes the current dialog text; despite the name it touches no furniture.
void BuildPalace::DisplayAllFurnitures() {
    eng::Node* label = roleTalkNode.get() ? roleTalkNode.get()->find("talkbg/label") : nullptr;
    if (auto* typer = label ? label->getComponent<TypewriterEffect>() : nullptr) {
        // Removed so that the handler from startTyping cannot run any more. The finished flag is
        // therefore set below, and OnDialogTap stops the typing sound itself.
        typer->onTypingCompleted = nullptr;
        typer->typingJob.reset();  // stops the typing where it is
    }
    setText(label, currentTips);
    isDialogFinish = true;
}

// A tap during the typing shows the whole text, and the next one closes the dialog. If the typing
// has already ended by itself, the first tap closes it.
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

// Hides the dialog and its layers and brings back the trim button that UpdateDialogs hid. The
// hiding comes before RefreshTasks, because a story step started by the refresh may show the same
// nodes again.
void BuildPalace::closeDialog() {
    show(roleTalkNode.get(), false);
    show(touchLayer.get(), false);
    show(colorLayer.get(), false);
    show(trimBtn.get(), true);
    RefreshTasks(false);
    touchTimes = 0;
}

