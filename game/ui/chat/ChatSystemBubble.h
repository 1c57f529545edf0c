#pragma once
// The root of a system notice: a centred pill with one line.
#include <string>

#include "engine/core/Component.h"

class ChatSystemBubble : public eng::Component {
public:
    const char* typeName() const override { return "ChatSystemBubble"; }
    void fill(const std::string& text);
};
