/*
 * Ties template names to component classes, so that a template can ask for a component by its
 * string. Shared widgets are added only if their name is still free, while the messenger's own
 * types are registered outright.
 */
#include "game/ui/messenger/RegisterMessengerViews.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/base/BaseButton.h"
#include "game/ui/common/LabelTranslate.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/ui/messenger/Panel1.h"
#include "game/ui/messenger/Panel2.h"
#include "game/ui/dialogs/ChatAgain.h"
#include "game/ui/dialogs/ChatFail.h"
#include "game/ui/dialogs/Rewards.h"
#include "game/ui/dialogs/UIRoleInfo.h"
#include "game/ui/levelup/LevelUpAni.h"
#include "game/ui/levelup/PromotionCard.h"
#include "game/ui/messenger/MainMenu.h"
#include "game/ui/messenger/Panel3.h"
#include "game/ui/messenger/Panel4.h"

void registerMessengerViews() {
    auto& r = eng::ComponentRegistry::get();
    // The string is the key the templates use. When a class is renamed, its string has to stay as
    // the templates write it.
    r.registerType<MainMenu>("MainMenu");
    r.registerType<Panel1>("Panel1");
    r.registerType<Panel2>("Panel2");
    r.registerType<Panel3>("Panel3");
    r.registerType<Panel4>("Panel4");
    r.registerType<ChatAgain>("ChatAgain");
    r.registerType<ChatFail>("ChatFail");
    r.registerType<Rewards>("Rewards");
    r.registerType<UIRoleInfo>("UIRoleInfo");
    r.registerType<LevelUpAni>("LevelUpAni");
    r.registerType<PromotionCard>("PromotionCard");
    // The messenger templates use the game's button and labels; whoever registers them first wins.
    if (!r.has("BaseButton")) r.registerType<fw::BaseButton>("BaseButton");
    // The check keeps an earlier registration under this name in place, whichever part of the game
    // made it.
    if (!r.has("TypewriterEffect")) r.registerType<TypewriterEffect>("TypewriterEffect");
    if (!r.has("LabelTranslate")) r.registerType<LabelTranslate>("LabelTranslate");
}
