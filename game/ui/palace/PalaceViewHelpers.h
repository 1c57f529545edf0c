/*
 * Shorthands for reaching into the palace's node tree, where a null node is accepted and simply
 * has no effect.
 */
#pragma once
// Small helpers the palace scene's files share.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/SFXMgr.h"
#include "framework/widgets/BaseButton.h"

namespace palace_view {

inline fw::SFXMgr* sfx() { return fw::SFXMgr::Instance(); }

inline std::string picturePath(const std::string& name) { return "/hh_" + name + ".png"; }

// Turns a configured {x, y} list into a position: {120, -40} gives (120, -40). Fewer than two
// numbers give (0, 0), and extra ones are ignored.
inline eng::Vec2 vec(const std::vector<int>& p) {
    return p.size() >= 2 ? eng::Vec2{static_cast<float>(p[0]), static_cast<float>(p[1])} : eng::Vec2{0, 0};
}

inline void show(eng::Node* n, bool on) {
    if (n) n->setActive(on);
}

// Adds the button when the node lacks one.
inline fw::BaseButton* buttonOf(eng::Node* n) {
    if (!n) return nullptr;
    auto* b = n->getComponent<fw::BaseButton>();
    return b ? b : n->addComponent<fw::BaseButton>();
}

inline void setText(eng::Node* n, const std::string& s) {
    if (auto* t = n ? n->getComponent<eng::Text>() : nullptr) t->text = s;
}

}  // namespace palace_view
