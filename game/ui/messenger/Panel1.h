#pragma once
// The message list of the main menu: one row per role met, the roles awaiting the player on top,
// then the others by latest activity; a red dot with the unread count, a skull on lost talks.
// It follows new roles and arriving lines on the event bus while it lives.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/config/Events.h"
#include "game/ui/messenger/TalkConfig.h"
#include "game/ui/common/TemplateRows.h"

namespace eng { class Node; }
struct RoleData;

class Panel1 : public eng::Component {
public:
    static constexpr int kShortReply = 18;  // longer lines are cut to this many characters

    // Template references: the row placeholder (rows are made beside it) and the row template.
    eng::Weak<eng::Node> btn_template;
    std::string rowTemplate = "messenger/MessageRow";
    std::vector<eng::Weak<eng::Node>> role_item_list;

    // The display order of the player's roles (sorts the stored list by activity first).
    static std::vector<RoleData*> displayOrder(std::vector<RoleData>& roles);
    // The row data of a role from its current talk's last record; false when its line is missing.
    static bool talkConfigFor(const RoleData& role, TalkConfig& out);
    // What the row's message line shows for a label and a voice clip.
    static std::string shownReply(const std::string& reply, int audioId);

    void InitItems();
    void UpdateItem(eng::Node* item, const TalkConfig& cfg);
    eng::Node* itemOf(int roleId) const;
    bool isBuilt() const { return _built; }

    void OnAddChatItem(const events::AddRole& e);
    void OnUpdateChatItem(const events::RoleTalkReply& e);
    void OnClickItem(eng::Node* item);
    // Every row again from the records, in the script now shown.
    void OnRefreshLanguage();

    void onFirstShown() override;
    void onDestroyed() override;
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;

private:
    eng::Node* newItem(int roleId, bool atTop);
    void iconAndName(int roleId, TalkConfig& cfg) const;
    TemplateRows _rows;
    bool _built = false;
    bool _listening = false;
};
