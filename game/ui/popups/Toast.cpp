#include "game/ui/popups/Toast.h"

#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(Toast)

const eng::FieldTable* Toast::fields() const {
    static const eng::Fields<Toast> table{
        {"tipsParent", &Toast::tipsParent},
        // The model tip is not in the template's tree, so its background is usually found by name.
        {"bgItem", &Toast::bgItem, eng::FieldTable::Need::Optional},
    };
    return &table;
}

void Toast::readProps(const eng::Props& props) {
    TipsQueueView::readProps(props);
    _h80 = props.getVec2("_h80", _h80);
    _h60 = props.getVec2("_h60", _h60);
}

void Toast::prepareTip(eng::Node* tip, const std::string& text) {
    // Each copy of the tip has its own background, named as the model's.
    eng::Node* bg = bgItem.get();
    const std::string name = bg ? bg->name() : std::string("bg");
    eng::Node* own = tip->name() == name ? tip : tip->findDeep(name);
    if (!own) own = bg;
    if (own) own->setSize(backgroundSize(text));
}
