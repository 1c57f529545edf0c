/*
 * Binds component names to the C++ types of the messenger screen, so that a template naming such a
 * component can get the matching object. It has to run before a chat template is instantiated.
 */
#include "game/ui/chat/RegisterChatViews.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/base/BaseButton.h"
#include "game/ui/common/LabelTranslate.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/ui/chat/ChatPlayerBubble.h"
#include "game/ui/chat/ChatRoleBubble.h"
#include "game/ui/chat/ChatSystemBubble.h"
#include "game/ui/chat/ChatView.h"
#include "game/ui/chat/ChooseFrameHandler.h"
#include "game/ui/chat/ScrollViewHandler.h"

void registerChatViews() {
    auto& r = eng::ComponentRegistry::get();
    r.registerType<ChatView>("ChatView");
    r.registerType<ChatRoleBubble>("ChatRoleBubble");
    r.registerType<ChatPlayerBubble>("ChatPlayerBubble");
    r.registerType<ChatSystemBubble>("ChatSystemBubble");
    r.registerType<ChooseFrameHandler>("ChooseFrameHandler");
    r.registerType<ScrollViewHandler>("ScrollViewHandler");
    r.registerType<TypewriterEffect>("TypewriterEffect");
    // The chat templates put the game's button on their nodes; whoever registers it first wins.
    if (!r.has("BaseButton")) r.registerType<fw::BaseButton>("BaseButton");
    // This one comes from the common widgets too, so the name may already be taken when this runs;
    // the earlier registration is then left in place.
    if (!r.has("LabelTranslate")) r.registerType<LabelTranslate>("LabelTranslate");
}
