/*
 * Maps type names to component factories in one process-wide registry, filled with the engine's
 * types on first use; create() then builds components by name.
 */
#include "engine/assets/ComponentRegistry.h"

#include <stdexcept>

#include "engine/core/TypeNames.h"

namespace eng {

ComponentRegistry& ComponentRegistry::get() {
    // registerEngineComponents() must work on the registry passed in; calling get() there would
    // re-enter this initialization.
    static ComponentRegistry r = [] {
        ComponentRegistry made;
        registerEngineComponents(made);
        return made;
    }();
    return r;
}

void ComponentRegistry::add(const std::string& typeName, const std::type_info& type, Factory factory) {
    if (has(typeName)) throw std::logic_error("component type \"" + typeName + "\" is registered twice");
    TypeNames::set(type, typeName.c_str());
    _factories.emplace(typeName, std::move(factory));
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = _factories.find(typeName);
    return it == _factories.end() ? nullptr : it->second();
}

}  // namespace eng
