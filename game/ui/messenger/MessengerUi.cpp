/*
 * Backs the messenger screens with thin wrappers that fetch the service or component anew on each
 * call and keep no state of their own. Text and picture changes go through label and image, click
 * handlers through button, and view openings, closings and toasts through ViewMgr.
 */
#include "game/ui/messenger/MessengerUi.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/views/IView.h"
#include "framework/assets/ResLoader.h"
#include "framework/views/ViewMgr.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"

namespace msgui {

UserData* user() { return UserSaveUtil::user(); }

DataMgr* data() { return DataMgr::Instance(); }

RoleCfgData* roleConfig(int roleId) {
    DataMgr* d = data();
    return d ? d->getRoleConfig(roleId) : nullptr;
}

RoleData* role(int roleId) {
    UserData* u = user();
    return u ? u->GetCharaById(roleId) : nullptr;
}

eng::Text* label(eng::Node* n) { return n ? n->getComponent<eng::Text>() : nullptr; }
eng::Image* image(eng::Node* n) { return n ? n->getComponent<eng::Image>() : nullptr; }

bool setText(eng::Node* n, const std::string& text) {
    eng::Text* t = label(n);
    if (!t) return false;
    t->text = text;
    return true;
}

fw::BaseButton* button(eng::Node* n) {
    if (!n) return nullptr;
    auto* b = n->getComponent<fw::BaseButton>();
    return b ? b : n->addComponent<fw::BaseButton>();
}

void onClick(eng::Node* n, fw::UIEventProxy handler) {
    if (fw::BaseButton* b = button(n)) b->AddEvent(std::move(handler));
}

void setActive(eng::Node* n, bool on) {
    if (n && n->activeSelf() != on) n->setActive(on);
}

void openView(int vid, int fromId, fw::Args list) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(vid, fromId, std::move(list));
}

void closeView(int vid) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->CloseViewById(vid);
}

void toast(int textId) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(textId)});
}

void loadInto(eng::Node* n, const std::string& bundle, const std::string& path, bool shown) {
    if (!n) return;
    // The picture may arrive after the node is gone, for instance when its row was destroyed
    // meanwhile, so the callback holds a weak reference and checks it.
    eng::Weak<eng::Node> target(n);
    auto put = [target, shown](const eng::SpritePtr& sprite) {
        eng::Node* t = target.get();
        // A failed load leaves the old picture and the node's active state alone, even with
        // `shown` set.
        if (!t || !sprite) return;
        if (eng::Image* img = image(t)) img->sprite = sprite;
        if (shown) setActive(t, true);
    };
    if (auto* view = n->getComponentInParent<fw::IView>()) {
        view->LoadImage(bundle, path, put);
        return;
    }
    // A node with no IView above it has no view to load through, so the loader takes the same
    // callback directly.
    if (auto* loader = fw::ResLoader::Instance()) loader->LoadOwned<eng::SpritePtr>(bundle, path, put);
}

void addGold(int amount) {
    if (UserData* u = user()) u->AddGold(amount);
}

}  // namespace msgui
