#pragma once
// The pavilion: a grid of every palace background map with how it is obtained, whether it is
// owned and which one is in use. Tapping an owned map equips it (the home page follows through
// RefreshBackGround); tapping a map for sale buys it with gold.
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/definitions/PavilionDefinition.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

class CangjingPavilion : public fw::IView {
public:
    static constexpr int kLockedText = 19;
    static constexpr int kBoughtText = 20;
    static constexpr int kNoGoldText = 21;
    static constexpr int kOwnedText = 145;
    static constexpr int kInUseText = 146;
    static constexpr int kVideoText = 18;   // kind 3
    static constexpr int kEventText = 17;   // kind 4

    eng::Weak<eng::Node> closeBtn;
    std::vector<eng::Weak<eng::Node>> _items;  // the rows of slots, in order
    PavilionDefinition* pavilionDefinitions = nullptr;

    std::vector<PavilionObject> _pavilionObject;
    eng::Weak<eng::Text> _itemUseing;  // caption of the slot now in use

    static std::string thumbnailPath(int id) { return "/type2/" + std::to_string(id) + ".png"; }

    void InitView();
    // The slots of all rows, row by row and child by child.
    std::vector<eng::Node*> slots() const;
    // The tap rule of a slot showing catalogue entry `obj`.
    void OnClickSlot(const PavilionObject& obj, eng::Node* slot);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    void Equip(const PavilionObject& obj, eng::Node* slot);
    static eng::Text* captionOf(eng::Node* slot);
    static eng::Node* iconOf(eng::Node* slot);
};
