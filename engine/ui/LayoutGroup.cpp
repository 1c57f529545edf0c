/*
 * Measures and places the children of a stacking layout group, one axis at a time. calculate reads
 * the children's sizes and combines them into _totals, then apply turns both into positions and
 * writes them to the child nodes. The x step of calculate gathers the children that both axes work
 * on, so it has to come first in a pass. Vertical and horizontal stacks share this code and differ
 * only in which axis counts as running across the stack.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"

namespace eng {

// An unknown name, an index outside 0..count-1 or a value of another type gives def.
int readEnumProp(const Props& props, const char* key, const char* const* names, int count, int def) {
    if (!props.has(key)) return def;
    const Json& v = props.json()[key];
    if (v.is_number_integer()) {
        const int i = Props::wholeNumber(v).value_or(-1);
        return i >= 0 && i < count ? i : def;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (int i = 0; i < count; ++i)
            if (s == names[i]) return i;
    }
    return def;
}

void LayoutGroup::readProps(const Props& p) {
    if (p.has("padding")) {
        const Json& v = p.json()["padding"];
        // A list of another length, or with an entry that is not a number, leaves the padding as
        // it was. An object changes only the sides it names.
        if (const auto all = Props::realNumber(v)) {
            padding = {*all, *all, *all, *all};
        } else if (v.is_array() && v.size() == 4 &&
                   std::all_of(v.begin(), v.end(), [](const Json& e) { return Props::realNumber(e).has_value(); })) {
            padding = {*Props::realNumber(v[0]), *Props::realNumber(v[1]), *Props::realNumber(v[2]), *Props::realNumber(v[3])};
        } else if (v.is_object()) {
            const Props o(v);
            padding = {o.getFloat("left", padding.left), o.getFloat("right", padding.right), o.getFloat("top", padding.top),
                       o.getFloat("bottom", padding.bottom)};
        }
    }
    static const char* const names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    // The index found is cast straight to the enum, so the names must stay in the order of
    // ChildAlignment.
    childAlignment = static_cast<ChildAlignment>(readEnumProp(p, "childAlignment", names, 9, static_cast<int>(childAlignment)));
}

void LayoutGroup::noteSettings(LayoutNote& note) const {
    note.add(padding.left);
    note.add(padding.right);
    note.add(padding.top);
    note.add(padding.bottom);
    note.add(static_cast<int>(childAlignment));
}

void LinearLayoutGroup::noteSettings(LayoutNote& note) const {
    LayoutGroup::noteSettings(note);
    note.add(spacing);
    note.add(controlChildWidth);
    note.add(controlChildHeight);
    note.add(childForceExpandWidth);
    note.add(childForceExpandHeight);
    note.add(reverseArrangement);
}

// The list keeps plain node pointers until the next x step, so the gathered children must outlive
// the pass. Their sizes are filled in by calculate.
void LayoutGroup::gatherChildren() {
    _children.clear();
    Node* n = node();
    for (int i = 0; i < n->childCount(); ++i) {
        Node* c = n->child(i);
        if (!skippedByLayout(c)) _children.push_back({c, {}});
    }
}

// Gives 0 for left or top, 0.5 for the middle and 1 for right or bottom. MiddleRight is 5: 5 % 3 =
// 2 gives 1 on x, 5 / 3 = 1 gives 0.5 on y.
float LayoutGroup::alignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    const float available = axis == 0 ? node()->size().x : node()->size().y;
    // With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80 and
    // centred content starts at 10 + 40 = 50. Content too large makes the surplus negative, so a
    // centred block sticks out evenly on both sides of the padded area.
    const float surplus = available - (requiredWithoutPadding + paddingOnAxis(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(Node* child, int axis, float pos, std::optional<float> size) {
    // Measure before the anchors change: an uncontrolled child keeps its size.
    const Vec2 current = child->size();
    const float s = size ? *size : (axis == 0 ? current.x : current.y);
    if (axis == 0) {
        child->anchorMin.x = child->anchorMax.x = 0;
        child->sizeDelta.x = s;
        child->anchoredPosition.x = pos + s * child->pivot.x;
    } else {
        // y grows upwards while pos counts down from the top edge, hence the minus signs. With pos
        // 10, size 40 and pivot 0.5 the anchored y is -10 - 20 = -30.
        child->anchorMin.y = child->anchorMax.y = 1;
        child->sizeDelta.y = s;
        child->anchoredPosition.y = -pos - s * (1 - child->pivot.y);
    }
}

LayoutSizes LinearLayoutGroup::childSizes(const Node* child, int axis) const {
    const bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = layoutSizes(child, axis);
    } else {
        const Vec2 size = child->size();
        // A child whose size the group does not control cannot shrink, so its present size serves
        // as both minimum and preferred.
        s.min = s.preferred = axis == 0 ? size.x : size.y;
    }
    // Forced expansion gives a child without flexibility one share; a child that asks for 3 keeps
    // 3.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LinearLayoutGroup::calculate(int axis) {
    if (axis == 0) gatherChildren();
    const float pad = paddingOnAxis(axis);
    // Across the stack the largest child decides the total; along it the sizes add up.
    const bool across = _vertical != (axis == 1);  // this axis runs across the stack
    LayoutSizes total{pad, pad, 0};
    for (Child& c : _children) {
        const LayoutSizes s = childSizes(c.node, axis);
        c.sizes[axis] = s;
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added one spacing per child, one more than there are gaps. Three children of 20
    // with spacing 5 and padding 10 give 10 + 75 - 5 = 80.
    if (!across && !_children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    _totals[axis] = total;
}

void LinearLayoutGroup::apply(int axis) {
    const bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    const bool across = _vertical != (axis == 1);
    const float size = axis == 0 ? node()->size().x : node()->size().y;
    const float alignment = alignmentOnAxis(axis);
    const float pad = paddingOnAxis(axis);
    auto place = [&](const Child& c, float pos, float space) {
        if (control) {
            setChildAlongAxis(c.node, axis, pos, space);
        } else {
            // An uncontrolled child keeps its size and is aligned within the space it was given.
            const Vec2 cs = c.node->size();
            setChildAlongAxis(c.node, axis, pos + (space - (axis == 0 ? cs.x : cs.y)) * alignment, std::nullopt);
        }
    };
    if (across) {
        const float inner = size - pad;
        for (const Child& c : _children) {
            const LayoutSizes& s = c.sizes[axis];
            // The inner max keeps the upper bound from falling below s.min, which std::clamp
            // requires. In an inner width of 100, a child preferring 50 gets 50, or the full 100
            // when it is flexible.
            const float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            place(c, startOffset(axis, space), space);
        }
        return;
    }
    const LayoutSizes& total = _totals[axis];
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is aligned instead. The total already
        // contains the padding and startOffset adds it again, so it is taken off here.
        if (total.flexible == 0) pos = startOffset(axis, total.preferred - pad);
        else if (total.flexible > 0) flexMultiplier = surplus / total.flexible;
    }
    // Between min and preferred sizes when the room is short of the preferred total.
    float minMaxLerp = 0;
    // The test avoids a division by zero. With min 60, preferred 100 and size 80 the factor is
    // 0.5; below the minimum it stays 0 and the children run past the edge.
    if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    const size_t n = _children.size();
    for (size_t k = 0; k < n; ++k) {
        // Reversing changes only the order of the children; positions still run from the left or
        // top.
        const Child& c = _children[reverseArrangement ? n - 1 - k : k];
        const LayoutSizes& s = c.sizes[axis];
        const float childSize = lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        place(c, pos, childSize);
        pos += childSize + spacing;
    }
}

void LinearLayoutGroup::readProps(const Props& p) {
    LayoutGroup::readProps(p);
    spacing = p.getFloat("spacing", spacing);
    controlChildWidth = p.getBool("controlChildWidth", controlChildWidth);
    controlChildHeight = p.getBool("controlChildHeight", controlChildHeight);
    childForceExpandWidth = p.getBool("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = p.getBool("childForceExpandHeight", childForceExpandHeight);
    reverseArrangement = p.getBool("reverseArrangement", reverseArrangement);
}

}  // namespace eng
