#pragma once
// Small shared pieces of the messenger screens: the services they reach, label and button
// access by node, and the view openings they all make. Every lookup tolerates a missing service
// or node, so a template without a part simply shows less.
#include <string>

#include "engine/core/Weak.h"
#include "framework/events/Args.h"
#include "framework/widgets/BaseButton.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng
class DataMgr;
class UserData;
struct RoleCfgData;
struct RoleData;

namespace msgui {

UserData* user();
DataMgr* data();
RoleCfgData* roleConfig(int roleId);
RoleData* role(int roleId);

eng::Text* label(eng::Node* n);
eng::Image* image(eng::Node* n);
// Sets the text of the node's label; false when the node has none.
bool setText(eng::Node* n, const std::string& text);
// The node's game button, added when the template has none.
fw::BaseButton* button(eng::Node* n);
// Replaces the node's click handler.
void onClick(eng::Node* n, fw::UIEventProxy handler);
void setActive(eng::Node* n, bool on);
inline void setActive(const eng::Weak<eng::Node>& n, bool on) { setActive(n.get(), on); }

void openView(int vid, int fromId, fw::Args list = {});
void closeView(int vid);
void toast(int textId);
// Loads a picture into the node's image when it arrives (through the node's view, so the view
// gives it back when destroyed); `shown` also activates the node then.
void loadInto(eng::Node* n, const std::string& bundle, const std::string& path, bool shown = false);
// Gold for a claim; the record saves itself and announces the change.
void addGold(int amount);

}  // namespace msgui
