/*
 * Turns a template's JSON into a live node tree, and lists the sprite addresses such JSON names. A
 * first pass creates the nodes depth first, sets their layout values, attaches components and
 * queues the field bindings. A second pass resolves the queued paths once the tree is whole, so a
 * field may name a node built later than its component. The root stays inactive through both
 * passes and takes its own active value last. A bad value is logged with its node path and passed
 * over, and building goes on.
 */
#include "engine/assets/TemplateLoader.h"

#include <algorithm>
#include <exception>
#include <set>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {
namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A key read by build() or readRect() must also be listed here, or it is reported as unknown.
// "comment" is accepted and never read, so templates can carry notes.
const std::set<std::string, std::less<>> kNodeKeys = {"name", "active", "anchorMin", "anchorMax", "pivot", "pos", "size",
                                                      "stretch", "scale", "rotation", "components", "children", "comment"};

// Far deeper than any screen; a template nested past it is broken, and building it would
// recurse once per level.
constexpr int kMaxNodeDepth = 64;

// One component's work for the second pass. Both pointers are borrowed: the node tree holds the
// component, and `fields` points into the template's JSON, which must outlive the builder.
struct FieldBinding {
    Component* component;
    const Json* fields;  // null: the template binds none of the component's fields
    std::string nodePath;
};

// State of a single instantiation. build() fills the bindings and the root's active value, so it
// must run before bindFields() and rootActive().
class Builder {
public:
    Builder(const TemplateAsset& t) : _t(t) {}

    void error(const std::string& nodePath, const std::string& what) {
        Log::error("Template " + AssetStore::printable(_t.address) + ", node " + nodePath + ": " + what);
    }
    void warning(const std::string& nodePath, const std::string& what) {
        Log::warning("Template " + AssetStore::printable(_t.address) + ", node " + nodePath + ": " + what);
    }

    // Creates the node, then its components, then its children, so a component reading its values
    // cannot yet find the template's nodes below its own. The root counts as depth 1.
    Node* build(const Json& j, Node* parent, const std::string& parentPath, bool isRoot, int depth = 1) {
        std::string name = "Node";
        if (j.contains("name")) {
            if (j["name"].is_string()) name = j["name"].get<std::string>();
            else error(parentPath.empty() ? "(root)" : parentPath, "\"name\" is not a text");
        }
        // The path is for log lines and starts with the root's own name, as in "Shop/List/Title".
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        Node* n = Node::create(name, parent);
        // Built hidden: nothing is shown before every value and field is in place.
        if (isRoot) n->setActive(false);
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!kNodeKeys.count(it.key())) error(path, "unknown key \"" + it.key() + "\" (ignored)");
        readRect(j, n, path);
        bool active = true;
        if (j.contains("active")) {
            if (j["active"].is_boolean()) active = j["active"].get<bool>();
            else error(path, "bad value for \"active\" (want true or false)");
        }
        // The root's value is only remembered here, because applying it now would show the tree
        // before its fields are bound. Other nodes can take theirs at once, since the root above
        // them is inactive.
        if (isRoot) _rootActive = active;
        else n->setActive(active);

        if (j.contains("components")) {
            if (!j["components"].is_array()) error(path, "\"components\" is not a list");
            else for (const Json& c : j["components"]) addComponent(c, n, path);
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) error(path, "\"children\" is not a list");
            else
                for (const Json& c : j["children"]) {
                    if (!c.is_object()) error(path, "a child is not an object (skipped)");
                    else if (depth >= kMaxNodeDepth) {
                        // A node at depth 64 is still built, but its children are not. Leaving the
                        // loop gives one log line for the node instead of one for each child.
                        error(path, "children nested deeper than " + std::to_string(kMaxNodeDepth) + " levels (skipped)");
                        break;
                    } else build(c, n, path, false, depth + 1);
                }
        }
        return n;
    }

    // Works through the queue in build order: parents before their children, and components in
    // list order. For each one, missing required fields are reported first, then the named fields
    // are bound.
    void bindFields(Node* root) {
        for (const auto& b : _bindings) {
            const std::string type = b.component->typeName();
            if (b.fields && !b.fields->is_object()) {
                error(b.nodePath, type + ": \"fields\" is not an object");
                continue;
            }
            const FieldTable* table = b.component->fields();
            // With no "fields" in the template, each required field gets a warning. Only the
            // presence of the key is tested, not what it holds, and a warning does not stop the
            // binding.
            if (table)
                for (const auto& f : table->all())
                    if (f.need == FieldTable::Need::Required && !(b.fields && b.fields->contains(f.name)))
                        warning(b.nodePath, type + " field \"" + f.name + "\" is not bound by the template");
            if (!b.fields) continue;
            for (auto it = b.fields->begin(); it != b.fields->end(); ++it) {
                // A name the component does not know is a typing mistake on one side or the other.
                if (!table || !table->has(it.key())) {
                    warning(b.nodePath, type + " has no field \"" + it.key() + "\" (ignored)");
                    continue;
                }
                const Json& v = it.value();
                // A single path and a list end in the same call: a list of three paths calls
                // bindField() three times for one field, in list order. A bad entry is logged and
                // the others are still bound.
                if (v.is_string()) bindOne(root, b, it.key(), v.get<std::string>());
                else if (v.is_array())
                    for (const Json& e : v) {
                        if (e.is_string()) bindOne(root, b, it.key(), e.get<std::string>());
                        else error(b.nodePath, "field \"" + it.key() + "\": a path is not a text");
                    }
                else error(b.nodePath, "field \"" + it.key() + "\": want a path or a list of paths");
            }
        }
    }

    bool rootActive() const { return _rootActive; }

private:
    // Paths are looked up from the template's root, not from the node that holds the component. An
    // empty path or "." means the root itself.
    void bindOne(Node* root, const FieldBinding& b, const std::string& field, const std::string& target) {
        Node* n = target.empty() || target == "." ? root : root->find(target);
        if (!n) {
            error(b.nodePath, "field \"" + field + "\" names \"" + target + "\", which is not in the template");
            return;
        }
        b.component->bindField(field, n);
    }

    // Writes `out` only when both numbers are good. A missing key is silent and a bad value is
    // logged, and in both cases the node keeps the value it had.
    bool vec2(const Json& j, const char* key, Vec2& out, const std::string& path) {
        if (!j.contains(key)) return false;
        const Json& v = j[key];
        if (v.is_array() && v.size() == 2 && Props::realNumber(v[0]) && Props::realNumber(v[1])) {
            out = {*Props::realNumber(v[0]), *Props::realNumber(v[1])};
            return true;
        }
        error(path, std::string("bad value for \"") + key + "\" (want [x, y] of at most 3.4e38)");
        return false;
    }

    void readRect(const Json& j, Node* n, const std::string& path) {
        // Stretch comes first so that anchors, position or size given in the same node override
        // whatever it set.
        if (j.contains("stretch")) {
            if (!j["stretch"].is_boolean()) error(path, "bad value for \"stretch\" (want true or false)");
            else if (j["stretch"].get<bool>()) n->stretchToParent();
        }
        vec2(j, "anchorMin", n->anchorMin, path);
        vec2(j, "anchorMax", n->anchorMax, path);
        vec2(j, "pivot", n->pivot, path);
        vec2(j, "pos", n->anchoredPosition, path);
        vec2(j, "size", n->sizeDelta, path);
        if (j.contains("scale")) {
            const Json& v = j["scale"];
            // A single number scales all three axes, so 2 gives {2, 2, 2}. A pair leaves z at 1,
            // so [2, 3] gives {2, 3, 1}.
            if (Props::realNumber(v)) {
                const float s = *Props::realNumber(v);
                n->localScale = {s, s, s};
            } else if (v.is_array() && (v.size() == 2 || v.size() == 3) &&
                       std::all_of(v.begin(), v.end(), [](const Json& e) { return Props::realNumber(e).has_value(); })) {
                n->localScale = {*Props::realNumber(v[0]), *Props::realNumber(v[1]), v.size() == 3 ? *Props::realNumber(v[2]) : 1.0f};
            } else {
                error(path, "bad value for \"scale\" (want a number, [x, y] or [x, y, z])");
            }
        }
        if (j.contains("rotation")) {
            if (auto r = Props::realNumber(j["rotation"])) n->rotationZ = *r;
            else error(path, "bad value for \"rotation\" (want degrees)");
        }
    }

    void addComponent(const Json& c, Node* n, const std::string& path) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            error(path, "a component without a \"type\" text (skipped)");
            return;
        }
        const std::string type = c["type"].get<std::string>();
        std::unique_ptr<Component> made = ComponentRegistry::get().create(type);
        if (!made) {
            error(path, "unknown component type \"" + type + "\" (skipped)");
            return;
        }
        // Ownership moves to the node here; the raw pointer is used below and kept in the binding
        // queue.
        Component* comp = n->addComponent(std::move(made));
        try {
            comp->readProps(Props(
                c,
                [this](const std::string& address) -> SpritePtr {
                    // Sprites come from those the asset already holds. An address it lacks yields
                    // null, and no line is logged here.
                    auto it = _t.sprites.find(address);
                    return it == _t.sprites.end() ? nullptr : it->second;
                },
                [&](const std::string& line) { error(path, type + ": " + line); }));
        } catch (const std::exception& e) {
            // A reader that met a value of the wrong shape keeps what it had read so far.
            error(path, type + ": bad value (" + e.what() + ")");
        }
        // Read outside the try block, so it applies even when reading the component's own values
        // failed.
        if (c.contains("enabled")) {
            if (c["enabled"].is_boolean()) comp->setEnabled(c["enabled"].get<bool>());
            else error(path, type + ": bad value for \"enabled\" (want true or false)");
        }
        // Queued in either of two cases: the template gives "fields", so unknown names get
        // reported, or the component declares a field table, so missing required fields get
        // reported even without "fields".
        if (c.contains("fields") || comp->fields()) _bindings.push_back({comp, c.contains("fields") ? &c["fields"] : nullptr, path});
    }

    const TemplateAsset& _t;
    std::vector<FieldBinding> _bindings;
    bool _rootActive = true;
};

// Walks the whole JSON depth first, whatever the nesting. `out` keeps the order and `seen` drops
// repeats.
void collect(const Json& j, std::vector<std::string>& out, std::set<std::string>& seen) {
    auto add = [&](const Json& v) {
        if (v.is_string() && !v.get<std::string>().empty() && seen.insert(v.get<std::string>()).second)
            out.push_back(v.get<std::string>());
    };
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A sprite key counts only with a string value; if it holds an object or a list, that
            // is walked like any other value. In a sprite list only the direct strings are taken,
            // and objects inside it are not searched.
            if (TemplateLoader::isSpriteKey(it.key()) && it.value().is_string()) add(it.value());
            else if (TemplateLoader::isSpriteListKey(it.key()) && it.value().is_array())
                for (const Json& e : it.value()) add(e);
            else collect(it.value(), out, seen);
        }
    } else if (j.is_array()) {
        for (const Json& e : j) collect(e, out, seen);
    }
}

}  // namespace

// The match is case-sensitive: "iconSprite" counts and "iconsprite" does not. Plain "sprite" needs
// its own test because the ending has a capital S.
bool TemplateLoader::isSpriteKey(std::string_view key) { return key == "sprite" || endsWith(key, "Sprite"); }
bool TemplateLoader::isSpriteListKey(std::string_view key) { return key == "sprites" || endsWith(key, "Sprites"); }

void TemplateLoader::collectSprites(const Json& json, std::vector<std::string>& out) {
    // Seeded with what `out` already holds, so calls for several templates can share one list
    // without repeats.
    std::set<std::string> seen(out.begin(), out.end());
    collect(json, out, seen);
}

Node* TemplateLoader::instantiate(const TemplateAsset& templ, Node* parent) {
    // Checked before any node is created, so a failure leaves `parent` untouched.
    if (!templ.json.is_object()) {
        Log::error("Template " + AssetStore::printable(templ.address) + ": the top is not a node object");
        return nullptr;
    }
    Builder b(templ);
    Node* root = b.build(templ.json, parent, "", true);
    b.bindFields(root);
    root->setActive(b.rootActive());
    return root;
}

}  // namespace eng
