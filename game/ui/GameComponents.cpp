/*
 * Fills the component registry with the classes that templates refer to by name. The framework's
 * widgets go in first, then one registerView_ call for each row of ViewRows.def, then the game's
 * own widgets. The row table is included twice under different VIEW macros: first to declare the
 * registration functions, then to call them.
 */
#include "game/ui/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/widgets/UiComponents.h"
#include "game/ui/chat/ChatPlayerBubble.h"
#include "game/ui/chat/ChatRoleBubble.h"
#include "game/ui/chat/ChatSystemBubble.h"
#include "game/ui/chat/ChooseFrameHandler.h"
#include "game/ui/chat/ScrollViewHandler.h"
#include "game/ui/common/AdHandler.h"
#include "game/ui/common/ImgTranslate.h"
#include "game/ui/common/LabelTranslate.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/ui/home/widgets/BgAdapter.h"
#include "game/ui/home/widgets/ButtonRotate.h"
#include "game/ui/home/widgets/DragMap.h"
#include "game/ui/palace/PalaceMapDrag.h"
#include "game/ui/home/widgets/FlyControl.h"
#include "game/ui/home/widgets/ItemTabData.h"
#include "game/ui/home/widgets/SwipePageViewWithDots.h"
#include "game/ui/levels/DragObject.h"
#include "game/ui/levels/LevelTipsCtrl.h"
#include "game/ui/messenger/Panel1.h"
#include "game/ui/messenger/Panel2.h"
#include "game/ui/messenger/Panel3.h"
#include "game/ui/messenger/Panel4.h"
#include "game/ui/messenger/PlaySettings.h"

// Each view class defines its registerView_<class> with PALACE_VIEW_CLASS in its source.
#define VIEW(id, value, templ, layer, options, cls) void registerView_##cls(eng::ComponentRegistry& r);
#include "game/config/ViewRows.def"
// A row whose class column reads NoView expands to a call of this function like any other row, so
// it needs a body to link; nothing is registered for such a row.
void registerView_NoView(eng::ComponentRegistry&) {}

void registerGameComponents() {
    // The flag is set before the work starts, so a call made while registration is still running
    // returns at once too.
    static bool done = false;
    if (done) return;
    done = true;
    fw::registerUiComponents();
    auto& r = eng::ComponentRegistry::get();
// VIEW gets a second body here, so ViewRows.def has to undefine the macro itself after the first
// pass.
#define VIEW(id, value, templ, layer, options, cls) registerView_##cls(r);
#include "game/config/ViewRows.def"

    // Widgets used by the templates of several screens.
    r.registerType<LabelTranslate>("LabelTranslate");
    // The string is what a template writes, separate from the C++ class name. After renaming a
    // class, keep its string, or templates that use it no longer find it.
    r.registerType<ImgTranslate>("ImgTranslate");
    r.registerType<TypewriterEffect>("TypewriterEffect");
    r.registerType<PlaySettingsButton>("PlaySettingsButton");
    r.registerType<AdHandler>("AdHandler");
    // The chat screen's bubbles and handlers.
    r.registerType<ChatRoleBubble>("ChatRoleBubble");
    r.registerType<ChatPlayerBubble>("ChatPlayerBubble");
    r.registerType<ChatSystemBubble>("ChatSystemBubble");
    r.registerType<ChooseFrameHandler>("ChooseFrameHandler");
    r.registerType<ScrollViewHandler>("ScrollViewHandler");
    // The home page's widgets.
    r.registerType<ButtonRotate>("ButtonRotate");
    r.registerType<BgAdapter>("BgAdapter");
    r.registerType<DragMap>("DragMap");
    r.registerType<PalaceMapDrag>("PalaceMapDrag");
    r.registerType<SwipePageViewWithDots>("SwipePageViewWithDots");
    r.registerType<ItemTabData>("ItemTabData");
    r.registerType<FlyControl>("FlyControl");
    // The case levels' draggable items and pulsing tips button.
    r.registerType<DragObject>("DragObject");
    r.registerType<LevelTipsCtrl>("LevelTipsCtrl");
    // The messenger's four panels.
    r.registerType<Panel1>("Panel1");
    r.registerType<Panel2>("Panel2");
    r.registerType<Panel3>("Panel3");
    r.registerType<Panel4>("Panel4");
}
