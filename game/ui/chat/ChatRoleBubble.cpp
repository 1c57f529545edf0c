/*
 * Fills the bubble of a line spoken by a role and answers taps on it. The fill step picks one of
 * three forms, sticker, voice clip or text, and returns after the first that fits, so each form
 * switches on its own parts of the template. Voice clips share the isPlaySound flag of the
 * ChatView, which lets one clip run at a time across the chat. The transcript of a clip opens from
 * a second button and can make the bubble taller.
 */
#include "game/ui/chat/ChatRoleBubble.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/datas/ChatRules.h"
#include "game/ui/chat/ChatBubbleParts.h"
#include "game/ui/chat/ChatLayout.h"
#include "game/ui/chat/ChatView.h"

namespace {
// Room below the transcript box, inside the bubble.
constexpr float kTranscriptBottom = 20;
}  // namespace

void ChatRoleBubble::fill(const LeftConfig& cfg, ChatView* view) {
    config = cfg;
    // Held weakly: the sound button looks the view up again at the tap, when it may be gone.
    _view = eng::Weak<ChatView>(view);
    eng::Node* root = node();
    if (eng::Node* icon = root->find("info/icon")) {
        if (view) {
            // The portrait can arrive after the message list has dropped this bubble, so the
            // callback holds the icon weakly and does nothing once it is gone.
            eng::Weak<eng::Node> iconRef(icon);
            view->LoadPortrait(cfg.image_icon, [iconRef](const eng::SpritePtr& sprite) {
                if (eng::Node* n = iconRef.get())
                    if (auto* img = n->getComponent<eng::Image>()) {
                        img->sprite = sprite;
                        img->color = eng::Color{1, 1, 1, 1};
                    }
            });
        }
        // The portrait is a button that does nothing visible.
        if (auto* b = icon->getComponent<fw::BaseButton>()) b->AddEvent(fw::Listener::fromLambda(this, [](eng::Node*) {}));
    }
    if (auto* t = chat::textAt(root, "info/name")) t->text = cfg.label_name;
    if (auto* t = chat::textAt(root, "info/timeLbl")) t->text = cfg.label_time;

    // Stickers are tested before voice clips. heightFor treats the same two cases apart from text,
    // so keep both methods in step: the list reserves room by heightFor before the bubble exists.
    if (cfg.label_talk == chat::kStickerText) {
        chat::setActive(root, "content", false);
        chat::setActive(root, "chatbiaoqing", true);
        return;
    }
    // An audio_id of 0 marks a line without a clip. For a clip, label_talk is the transcript and
    // stays hidden until the player asks for it.
    if (cfg.audio_id != 0) {
        chat::setActive(root, "content", false);
        chat::setActive(root, "soundtalkbtn", true);
        chat::setActive(root, "turntextbtn", true);
        // A duration of 0 leaves the label as the template has it.
        if (cfg.audio_time != 0)
            if (auto* t = chat::textAt(root, "soundtalkbtn/Label")) t->text = std::to_string(cfg.audio_time) + "″";
        if (eng::Node* b = root->find("soundtalkbtn"))
            if (auto* btn = b->getComponent<fw::BaseButton>()) btn->AddEvent(fw::Listener::bind(this, &ChatRoleBubble::onSoundClick));
        if (eng::Node* b = root->find("turntextbtn"))
            if (auto* btn = b->getComponent<fw::BaseButton>()) btn->AddEvent(fw::Listener::bind(this, &ChatRoleBubble::onTurnTextClick));
        return;
    }
    chat::setActive(root, "content", true);
    chat::fillBubbleLabel(root, cfg.label_talk);
    // A single line keeps the template's height. From two lines on, the root takes the height the
    // list was given: a text of 20 characters makes 2 lines and gets 250.
    if (chat::bubbleLines(cfg.label_talk) >= 2) root->setSize({root->size().x, heightFor(cfg, root->size().y)});
}

float ChatRoleBubble::heightFor(const LeftConfig& cfg, float templateHeight) {
    // Stickers and voice clips keep the template's height.
    if (cfg.label_talk == chat::kStickerText || cfg.audio_id != 0) return templateHeight;
    return chat::roleBubbleHeight(cfg.label_talk, templateHeight);
}

// Meant for text bubbles: a sticker or a voice clip has its content node switched off, so the
// activeInHierarchy test ends the call there.
void ChatRoleBubble::typeText() {
    eng::Node* label = node()->find("content/label");
    if (!label || !label->activeInHierarchy()) return;
    auto* tw = label->getComponent<TypewriterEffect>();
    if (!tw) tw = label->addComponent<TypewriterEffect>();
    tw->StartTypeText(config.label_talk, 0);
}

void ChatRoleBubble::onSoundClick(eng::Node*) {
    ChatView* view = _view.get();
    // A tap is ignored while a clip of this chat is still marked as playing, whichever bubble
    // started it.
    if (!view || view->isPlaySound) return;
    view->isPlaySound = true;
    if (auto* sfx = fw::SFXMgr::Instance())
        sfx->playAudio(fw::CustomBundle::SFX, "/chatsound/" + std::to_string(config.audio_id) + ".mp3", false, 1);
    // The flag is cleared by a timer of audio_time seconds, not by the end of the playback. The
    // timer belongs to the view, because the message list can drop this bubble while the clip
    // runs.
    eng::Weak<ChatView> ref(view);
    view->ScheduleOnce(fw::Listener::fromLambda(view, [ref] {
                           if (ChatView* v = ref.get()) v->isPlaySound = false;
                       }),
                       static_cast<float>(config.audio_time));
}

void ChatRoleBubble::onTurnTextClick(eng::Node*) {
    eng::Node* root = node();
    eng::Node* box = root->find("soundtext");
    // A transcript that is already open stays as it is, so a second tap does not start the typing
    // again.
    if (!box || box->activeSelf()) return;
    box->setActive(true);
    eng::Node* text = box->find("text");
    if (auto* t = text ? text->getComponent<eng::Text>() : nullptr) {
        // The box takes every line of the transcript at its width (the label keeps its margins),
        // and the bubble makes room for the box.
        const float margin = box->size().y - text->size().y;
        // The full transcript is put into the label just to count its wrapped lines and is then
        // taken out again, since the typewriter reveals it afterwards. An empty transcript still
        // counts as one line.
        const std::string shown = t->text;
        t->text = config.label_talk;
        const float lines = static_cast<float>(std::max<size_t>(1, t->layout(text->size().x).size()));
        t->text = shown;
        // The box can grow but not shrink: with a margin of 20, 3 lines of 30 need 110, and a box
        // already 120 high keeps its 120.
        box->setSize({box->size().x, std::max(box->size().y, margin + lines * t->lineHeight())});
        // The box's negative y is taken as its distance below the bubble's top: at y -100 and a
        // height of 110, the bubble needs 100 + 110 + 20 = 230.
        const float need = -box->anchoredPosition.y + box->size().y + kTranscriptBottom;
        if (root->size().y < need) root->setSize({root->size().x, need});
    }
    if (text)
        if (auto* tw = text->getComponent<TypewriterEffect>()) tw->StartTypeText(config.label_talk, 0);
}
