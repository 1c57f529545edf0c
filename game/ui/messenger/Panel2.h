#pragma once
// The contact list of the main menu: the player's friends, persons first, then a separator and
// the group chats. A person's row opens the profile card.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/ui/common/TemplateRows.h"

namespace eng { class Node; }

class Panel2 : public eng::Component {
public:
    // Stands for the separator in the display list.
    static constexpr int kSeparator = 100;

    eng::Weak<eng::Node> scrollViewContent, btn_template, groupitem;
    std::string rowTemplate = "messenger/ContactRow";
    std::string groupTemplate = "messenger/GroupSeparator";
    std::vector<eng::Weak<eng::Node>> role_item_list;

    // Persons in their order, the separator when there is a group, then the groups.
    static std::vector<int> displayList(const std::vector<int>& friends);

    void InitItems();
    void OnClickItem(eng::Node* item);
    bool isBuilt() const { return _built; }

    // The names again, in the script now shown.
    void OnRefreshLanguage();

    void onFirstShown() override;
    void onDestroyed() override;
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;

private:
    void onTemplate(int which, const std::shared_ptr<eng::TemplateAsset>& t);
    TemplateRows _rows, _groups;
    int _pending = 0;
    bool _built = false;
    bool _listening = false;
};
