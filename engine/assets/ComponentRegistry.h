#pragma once
// Component types by the name templates use: "Image" -> a factory of eng::Image. The engine's own
// types are registered on first use (registerEngineComponents); game code adds its views and
// widgets with registerType<T>("ChatView").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& get();

    template <class T>
    void registerType(const std::string& typeName) {
        add(typeName, [] { return std::make_unique<T>(); });
    }
    // A second registration of a name replaces the first.
    void add(const std::string& typeName, Factory factory) { _factories[typeName] = std::move(factory); }
    bool has(const std::string& typeName) const { return _factories.count(typeName) != 0; }
    // Null for a name nobody registered.
    std::unique_ptr<Component> create(const std::string& typeName) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> _factories;
};

// Registers every component class of the engine under its type name.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace eng
