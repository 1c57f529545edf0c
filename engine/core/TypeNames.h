#pragma once
// The name each component class goes by ("Text", "ChatView"), keyed by its C++ type. The
// component registry (engine/assets) fills it as it registers each type; Component::typeName()
// reads it, so no component spells its own name.
#include <typeinfo>

namespace eng {

class TypeNames {
public:
    // Throws std::logic_error when the type already goes by another name.
    static void set(const std::type_info& type, const char* name);
    // Null for a type nobody named.
    static const char* find(const std::type_info& type);
};

}  // namespace eng
