/*
 * Keeps one name per C++ type in a map that is built on first use.
 */
#include "engine/core/TypeNames.h"

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace eng {
namespace {
std::map<std::type_index, std::string>& names() {
    static std::map<std::type_index, std::string> m;
    return m;
}
}  // namespace

void TypeNames::set(const std::type_info& type, const char* name) {
    auto [it, added] = names().emplace(type, name);
    // Naming a type again with the same name passes; emplace() leaves the stored entry untouched
    // either way.
    if (!added && it->second != name)
        throw std::logic_error("component class named twice: \"" + it->second + "\" and \"" + name + "\"");
}

const char* TypeNames::find(const std::type_info& type) {
    auto it = names().find(type);
    return it == names().end() ? nullptr : it->second.c_str();
}

}  // namespace eng
