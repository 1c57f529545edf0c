/*
 * Shows the palace backgrounds, one slot for each definition, and lets the player buy one or put
 * it in use. InitView pairs slots and definitions by position and draws each from the user's
 * records. A press goes to OnClickSlot, which reads the record afresh and then buys, calls Equip
 * or shows a message. Afterwards just the captions concerned are rewritten, not the whole list, so
 * _itemUseing has to keep pointing at the caption that says "in use".
 */
#include "game/ui/maps/CangjingPavilion.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/views/ViewMgr.h"
#include "game/config/Events.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(CangjingPavilion)

namespace {

void toast(int textId) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(textId)});
}

}  // namespace

const eng::FieldTable* CangjingPavilion::fields() const {
    static const eng::Fields<CangjingPavilion> table{
        {"closeBtn", &CangjingPavilion::closeBtn},
        {"_items", &CangjingPavilion::_items},
    };
    return &table;
}

// Null when the slot lacks this path, so callers check before writing.
eng::Text* CangjingPavilion::captionOf(eng::Node* slot) {
    eng::Node* n = slot ? slot->find("layout/text") : nullptr;
    return n ? n->getComponent<eng::Text>() : nullptr;
}

eng::Node* CangjingPavilion::iconOf(eng::Node* slot) { return slot ? slot->find("layout/icon") : nullptr; }

// Flattens the rows in order: with three slots in the first row, the first slot of the second has
// index 3. A missing row is skipped and moves the later slots up, which changes the definition
// they show.
std::vector<eng::Node*> CangjingPavilion::slots() const {
    std::vector<eng::Node*> out;
    for (const auto& row : _items)
        if (eng::Node* r = row.get())
            for (int i = 0; i < r->childCount(); ++i) out.push_back(r->child(i));
    return out;
}

void CangjingPavilion::onFirstShown() {
    // Definitions set beforehand are kept; the shared ones are just the fallback. With neither,
    // the list is empty and InitView hides the slots.
    if (!pavilionDefinitions) pavilionDefinitions = PavilionDefinition::Instance();
    _pavilionObject = pavilionDefinitions ? pavilionDefinitions->PavilionObjects : std::vector<PavilionObject>{};
    InitView();
    if (eng::Node* c = closeBtn.get()) {
        auto* b = c->getComponent<fw::BaseButton>();
        if (!b) b = c->addComponent<fw::BaseButton>();
        b->AddEvent(fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    }
}

void CangjingPavilion::InitView() {
    UserData* u = UserSaveUtil::user();
    DataMgr* data = DataMgr::Instance();
    const auto all = slots();
    for (size_t k = 0; k < all.size(); ++k) {
        eng::Node* slot = all[k];
        if (k >= _pavilionObject.size()) {
            slot->setActive(false);  // more slots than maps
            continue;
        }
        const PavilionObject obj = _pavilionObject[k];
        // The thumbnail arrives later; until then (or if it never does) the slot stays clear.
        if (auto* image = slot->getComponent<eng::Image>()) {
            image->color = {1, 1, 1, 0};
            // The image is held weakly because the picture may arrive after the view has closed.
            eng::Weak<eng::Image> ref(image);
            LoadImage(fw::CustomBundle::Backgrounds, thumbnailPath(obj.id), [ref](const eng::SpritePtr& sprite) {
                if (eng::Image* img = ref.get()) {
                    img->sprite = sprite;
                    img->color = {1, 1, 1, 1};
                }
            });
        }
        eng::Text* caption = captionOf(slot);
        eng::Node* icon = iconOf(slot);
        std::string text;
        bool showIcon = false;
        // The caption of a map not yet owned, by its type. Type 2 is bought with gold: a price of
        // 50 reads "x50" beside the icon. An unknown type gets an empty caption.
        switch (obj.type) {
            case 1: text = "Lv." + (data ? data->GetCharacterTitle(obj.id) : std::string()); break;
            case 2: text = "x" + std::to_string(obj.num); showIcon = true; break;
            case 3: text = TextStrUtils::GetString(kVideoText); break;
            case 4: text = TextStrUtils::GetString(kEventText); break;
            default: break;
        }
        const MapData md = u ? u->GetMapData(obj.id) : MapData{};
        // Ownership overrides the caption chosen above and hides the price icon; being in use in
        // turn overrides "owned". The caption in use is remembered so that Equip can set it back
        // later.
        if (md.isGet) {
            showIcon = false;
            text = TextStrUtils::GetString(kOwnedText);
            if (md.isEquip) {
                text = TextStrUtils::GetString(kInUseText);
                _itemUseing = eng::Weak<eng::Text>(caption);
            }
        }
        if (caption) caption->text = text;
        if (icon) icon->setActive(showIcon);

        // A slot without a "btn" child is itself the button.
        eng::Node* btn = slot->findChild("btn");
        if (!btn) btn = slot;
        auto* b = btn->getComponent<fw::BaseButton>();
        if (!b) b = btn->addComponent<fw::BaseButton>();
        eng::Weak<eng::Node> slotRef(slot);
        // The definition is captured by value and the slot weakly, so the handler does not depend
        // on the loop's variables.
        b->AddEvent(fw::Listener::fromLambda(this, [this, obj, slotRef](eng::Node*) {
            if (eng::Node* s = slotRef.get()) OnClickSlot(obj, s);
        }));
    }
}

// The record is read at the press, not taken from InitView, because a purchase or an Equip may
// have changed it since.
void CangjingPavilion::OnClickSlot(const PavilionObject& obj, eng::Node* slot) {
    UserData* u = UserSaveUtil::user();
    if (!u) return;
    const MapData md = u->GetMapData(obj.id);
    switch (obj.type) {
        case 1:
            if (md.isGet) Equip(obj, slot);
            else toast(kLockedText);
            break;
        case 2:
            if (md.isGet) {
                Equip(obj, slot);
            } else if (u->GetGold() >= obj.num && u->SubGold(obj.num)) {
                // Reached only when the gold was enough (exactly the price will do) and SubGold
                // succeeded, so a failed payment gives no map. The map is recorded as owned but
                // not in use; a second press puts it in use.
                u->SetMapData(obj.id, true, false);
                if (eng::Text* c = captionOf(slot)) c->text = TextStrUtils::GetString(kOwnedText);
                if (eng::Node* icon = iconOf(slot)) icon->setActive(false);
                toast(kBoughtText);
            } else {
                toast(kNoGoldText);
            }
            break;
        // Types 3 and 4 cannot be obtained by a press here; while not owned, the slot does not
        // react.
        case 3:
        case 4:
            if (md.isGet) Equip(obj, slot);
            break;
        default: break;
    }
}

// Records the map as owned as well as in use, so callers must have checked ownership first.
void CangjingPavilion::Equip(const PavilionObject& obj, eng::Node* slot) {
    UserData* u = UserSaveUtil::user();
    if (!u) return;
    u->SetMapData(obj.id, true, true);
    eng::Text* caption = captionOf(slot);
    // Pressing the map already in use finds its own caption here, which must not be set back to
    // "owned".
    if (eng::Text* old = _itemUseing.get(); old && old != caption) old->text = TextStrUtils::GetString(kOwnedText);
    if (caption) caption->text = TextStrUtils::GetString(kInUseText);
    _itemUseing = eng::Weak<eng::Text>(caption);
    // Sent last, so listeners that read the user's records find the new choice.
    NotifyObserver(events::RefreshBackGround{});
}
