#include "game/ui/popups/Toast.h"

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(Toast)

int Toast::utf16Length(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += c >= 0xF0 ? 2 : 1;            // four-byte sequences are surrogate pairs
    }
    return n;
}

void Toast::bindField(const std::string& field, eng::Node* target) {
    if (field == "bgItem") bgItem = eng::Weak<eng::Node>(target);
    else TipsQueueView::bindField(field, target);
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
