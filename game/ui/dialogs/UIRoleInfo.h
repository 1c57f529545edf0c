#pragma once
// The profile card of one friend: portrait, name, title line and an unlockable description,
// a voice greeting, a one-time like worth 3 gold and the way into the chat.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/ui/common/TemplateRows.h"

namespace eng { class Node; }

class UIRoleInfo : public fw::IView {
public:
    static constexpr int kLikeGold = 3;
    static constexpr int kLikedText = 36;
    static constexpr int kAlreadyLikedText = 35;

    eng::Weak<eng::Node> showinfoBtn, sendBtn, dianzanBtn, soundtalkbtn, btn_break, name_label, qinggonghao, detailContent,
        headicon, headicon2, favour, talksAgain, talksAgainBox;
    int role_id = 0;
    bool _isPlaySound = false;

    // Seconds of a role's voice greeting.
    static int voiceSeconds(int roleId);

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void PlaySound();
    void OnSoundEnd();
    void OnClickBreak(eng::Node*);
    void OnClickSend(eng::Node*);
    void OnClickLike(eng::Node*);
    void OnClickShowInfo(eng::Node*);
    void OnClickSound(eng::Node*);
    // A finished talk's button: the talk opens to be read again.
    void OnClickTalkAgain(eng::Node*);

private:
    void buildTalksAgain();
    TemplateRows _talkButtons;
};
