#pragma once
// Rows of a list built from a small template of the Templates group ("messenger/MessageRow"):
// the template is loaded once, and each row is a fresh copy of it under a given parent.
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Node;
struct TemplateAsset;
}  // namespace eng

class TemplateRows {
public:
    using Loaded = std::function<void(const std::shared_ptr<eng::TemplateAsset>&)>;
    // Loads "/" + name + ".json" from the Templates group; `done` runs on a later frame with the
    // template, or with null when it could not be loaded. The holder's `done` checks that the
    // holder still lives and installs the template with set().
    static void load(const std::string& name, Loaded done);

    bool ready() const { return _templ != nullptr; }
    void set(std::shared_ptr<eng::TemplateAsset> t) { _templ = std::move(t); }
    // A new row under `parent`, active and at scale 1; null while not loaded.
    eng::Node* make(eng::Node* parent) const;

private:
    std::shared_ptr<eng::TemplateAsset> _templ;
};
