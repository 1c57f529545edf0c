#pragma once
// The root of a system notice: a centred pill with one line.
#include <string>

#include "engine/core/Component.h"

class ChatSystemBubble : public eng::Component {
public:
    void fill(const std::string& text);
};
