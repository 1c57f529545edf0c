#pragma once
// The tag of one row of the palace task list: its place in the list and the task it stands for.
#include <string>

#include "engine/core/Component.h"

class ItemTabData : public eng::Component {
public:
    int index = 0;
    std::string obValue;

    void readProps(const eng::Props& props) override;
};
