#pragma once
// A choice among texts. Tapping the dropdown opens a list of its options below it, drawn above
// everything else; tapping an option selects it and closes the list, tapping anywhere else
// closes it without a change. The caption text child shows the chosen option.
//
// Template values: options (array of texts), value (index), caption (path of the child with
// the caption Text; default "Label", else the first Text below), itemHeight, fontSize,
// listColor, itemColor, selectedColor, textColor.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {

class Text;

class Dropdown : public Component {
public:
    // Sort orders of the open list and of the full-screen catcher of outside taps under it.
    static constexpr int kListSortOrder = 30000;


    std::vector<std::string> options;
    std::function<void(int)> onValueChanged;
    float itemHeight = 60;
    float fontSize = 28;
    Color listColor = Color::fromHex(0xFFFFFF);
    Color itemColor = Color::fromHex(0xFFFFFF, 0);
    Color selectedColor = Color::fromHex(0xE8D9B5);
    Color textColor = Color::fromHex(0x2B2B2B);

    int value() const { return _value; }
    // Clamped into the options; tells onValueChanged when the value changes.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void setOptions(std::vector<std::string> texts);
    // Shows options[value] in the caption.
    void refreshShownValue();
    Text* captionText() const;
    void setCaptionText(Text* t) { _caption = Weak<Text>(t); }

    void show();
    void hide();
    bool isShown() const { return _list.get() != nullptr; }
    // The open list's node (null when closed): its children are the option rows "Item 0" ...
    Node* list() const { return _list.get(); }

    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PClick; }
    void onPointerClick(PointerEvent&) override;
    void onFirstShown() override { refreshShownValue(); }
    void onHidden() override { hide(); }
    void onDestroyed() override { hide(); }
    void readProps(const Props& props) override;

    // Called by an option row of the open list.
    void select(int index);

private:
    int _value = 0;
    mutable Weak<Text> _caption;
    std::string _captionPath = "Label";
    Weak<Node> _list, _blocker;
};

}  // namespace eng
