#pragma once
// Component types by the name templates use: "Image" -> a factory of eng::Image. The engine's own
// types are registered on first use (registerEngineComponents); game code adds its views and
// widgets with registerType<T>("ChatView"). The registered name is also the one the component
// answers from typeName(), however it was made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& get();

    // Each name registers once, and each class under one name: a second registration throws
    // std::logic_error naming it, so two places that both register a widget fail at start.
    template <class T>
    void registerType(const std::string& typeName) {
        static_assert(std::is_base_of_v<Component, T>, "only components register");
        add(typeName, typeid(T), [] { return std::make_unique<T>(); });
    }
    void add(const std::string& typeName, const std::type_info& type, Factory factory);
    bool has(const std::string& typeName) const { return _factories.count(typeName) != 0; }
    // Null for a name nobody registered.
    std::unique_ptr<Component> create(const std::string& typeName) const;

private:
    std::map<std::string, Factory> _factories;
};

// Registers every component class of the engine under its type name.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace eng
