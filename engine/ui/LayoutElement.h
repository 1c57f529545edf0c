#pragma once
// Overrides what a node offers to the layout groups above it. A negative value means "not set".
// Template values: ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
// flexibleWidth, flexibleHeight.
#include "engine/core/Component.h"

namespace eng {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    void readProps(const Props& props) override;
};

}  // namespace eng
