/*
 * Opens a dropdown's list as two overlay nodes under the top of the tree, a screen-wide tap
 * catcher and above it the list with one row per option, and removes both again. Rows and catcher
 * point back to the dropdown through weak references; a row's tap goes to select, the catcher's to
 * hide. New values pass through setValueWithoutNotify, which clamps them and rewrites the caption,
 * and setValue adds the callback. The _list and _blocker references are the only record of an open
 * list, so show and hide must keep them in step.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/assets/Props.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// One row of the open list: a tap selects its option.
class DropdownItem : public Component {
public:
    DropdownItem(Dropdown* owner, int index) : _owner(owner), _index(index) {}
    unsigned pointerMask() const override { return PClick; }
    void onPointerClick(PointerEvent&) override {
        // The row hangs under the top of the tree, not under the dropdown, so the owner is looked
        // up again on each tap.
        if (Dropdown* d = _owner.get()) d->select(_index);
    }

private:
    Weak<Dropdown> _owner;
    int _index;
};

// Covers the screen under the open list: a tap outside the list closes it.
class DropdownBlocker : public Component {
public:
    explicit DropdownBlocker(Dropdown* owner) : _owner(owner) {}
    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PClick; }
    void onPointerClick(PointerEvent&) override {
        if (Dropdown* d = _owner.get()) d->hide();
    }

private:
    Weak<Dropdown> _owner;
};

// The node gets its own Canvas with a sort order that overrides its place in the tree, so the
// blocker and the list can be layered by number.
Node* overlayNode(const char* name, Node* parent, int sortOrder) {
    Node* n = Node::create(name, parent);
    auto* c = n->addComponent<Canvas>();
    c->overrideSorting = true;
    c->sortOrder = sortOrder;
    return n;
}

}  // namespace

void Dropdown::setValueWithoutNotify(int v) {
    // With three options 7 becomes 2 and -1 becomes 0. Without options the value is 0 although no
    // such option exists.
    _value = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    refreshShownValue();
}

void Dropdown::setValue(int v) {
    const int before = _value;
    setValueWithoutNotify(v);
    // The comparison uses the clamped value: with three options and value 2, setValue(9) stays at
    // 2 and reports nothing. Value and caption are already up to date when the callback runs.
    if (_value != before && onValueChanged) onValueChanged(_value);
}

void Dropdown::setOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // The index is kept, not the chosen text: value 4 becomes 2 when three options remain, and
    // onValueChanged isn't told.
    setValueWithoutNotify(_value);
}

Text* Dropdown::captionText() const {
    if (Text* t = _caption.get()) return t;
    if (!node()) return nullptr;
    Text* found = nullptr;
    // A path that leads back to the dropdown's own node is not accepted; the search below also
    // starts at the children.
    if (Node* n = node()->find(_captionPath); n && n != node()) found = n->getComponent<Text>();
    if (!found)
        for (int i = 0; i < node()->childCount() && !found; ++i) found = node()->child(i)->getComponentInChildren<Text>(true);
    if (found) _caption = Weak<Text>(found);
    return found;
}

void Dropdown::refreshShownValue() {
    Text* t = captionText();
    if (!t) return;
    t->text = (_value >= 0 && _value < static_cast<int>(options.size())) ? options[static_cast<size_t>(_value)] : std::string();
}

void Dropdown::onPointerClick(PointerEvent&) {
    if (isShown()) hide();
    else show();
}

// Does nothing while a list is open, so there is never a second pair of overlays to lose track of.
void Dropdown::show() {
    Node* self = node();
    if (isShown() || !self || options.empty() || !isActiveAndEnabled()) return;
    // Under the top of the tree, so that no mask around the dropdown clips the list.
    Node* top = self->root();
    Node* blocker = overlayNode("Blocker", top, kListSortOrder - 1);
    blocker->stretchToParent();
    blocker->addComponent<DropdownBlocker>(this);
    _blocker = Weak<Node>(blocker);

    Node* list = overlayNode("Dropdown List", top, kListSortOrder);
    _list = Weak<Node>(list);
    // Just below the dropdown, as wide as it.
    const Affine world = self->localToWorld();
    const Rect r = self->localRect();
    // The ends of the bottom edge are measured in world space because the list doesn't inherit the
    // dropdown's own scale: 200 units at scale 0.5 give a list 100 wide. The pivot at the top
    // centre then goes to the middle of that edge.
    const Vec2 left = world.apply({r.x, r.y}), right = world.apply({r.xMax(), r.y});
    list->pivot = {0.5f, 1};
    const float count = static_cast<float>(options.size());
    list->sizeDelta = {(right - left).length(), itemHeight * count};
    list->setWorldPosition(lerp(left, right, 0.5f));
    list->addComponent<Image>()->color = listColor;
    for (size_t i = 0; i < options.size(); ++i) {
        Node* item = Node::create("Item " + std::to_string(i), list);
        // Anchored along the list's top edge, so a zero width delta means full width. With
        // itemHeight 60, row 2 starts at -120.
        item->setAnchors({0, 1}, {1, 1});
        item->pivot = {0.5f, 1};
        item->sizeDelta = {0, itemHeight};
        item->anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        item->addComponent<Image>()->color = static_cast<int>(i) == _value ? selectedColor : itemColor;
        item->addComponent<DropdownItem>(this, static_cast<int>(i));
        Node* label = Node::create("Item Label", item);
        label->stretchToParent();
        label->sizeDelta = {-20, 0};
        auto* text = label->addComponent<Text>();
        text->text = options[i];
        text->fontSize = fontSize;
        text->color = textColor;
        text->alignment = Text::Alignment::MiddleLeft;
        text->wrap = false;
    }
}

// Can be called with no list open, as both lookups then give null. Clearing the references makes
// isShown false at once.
void Dropdown::hide() {
    if (Node* l = _list.get()) Node::destroy(l);
    if (Node* b = _blocker.get()) Node::destroy(b);
    _list = {};
    _blocker = {};
}

// Closes first, so onValueChanged finds the list gone and may open it anew. The index is passed by
// value and doesn't depend on the row being destroyed.
void Dropdown::select(int index) {
    hide();
    setValue(index);
}

void Dropdown::readProps(const Props& p) {
    if (p.has("options") && p.json()["options"].is_array()) {
        // Entries that aren't strings are dropped and later ones move up: in ["A", 5, "B"], "B"
        // gets index 1.
        options.clear();
        for (const Json& o : p.json()["options"])
            if (o.is_string()) options.push_back(o.get<std::string>());
    }
    _value = std::max(0, p.getInt("value", _value));
    // Without options the upper limit waits: a value of 3 is kept until setOptions clamps it to
    // the texts given then.
    if (!options.empty()) _value = std::min(_value, static_cast<int>(options.size()) - 1);
    _captionPath = p.getString("caption", _captionPath);
    // The path may have changed, so the next captionText call has to search again.
    _caption = {};
    itemHeight = p.getFloat("itemHeight", itemHeight);
    fontSize = p.getFloat("fontSize", fontSize);
    listColor = p.getColor("listColor", listColor);
    itemColor = p.getColor("itemColor", itemColor);
    selectedColor = p.getColor("selectedColor", selectedColor);
    textColor = p.getColor("textColor", textColor);
}

}  // namespace eng
