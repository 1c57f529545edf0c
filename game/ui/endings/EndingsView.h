#pragma once
// The endings collection, beside the rank collection: every ending of the story, the reached
// ones with their picture (tap: the card), the others with a hint of the road to them; and the
// way to begin the story again once an ending is reached.
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/ui/common/TemplateRows.h"

namespace eng { class Node; }
namespace events { struct StoryBegunAgain; }

class EndingsView : public fw::IView {
public:
    eng::Weak<eng::Node> list, btnClose, btnAgain, count;

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void OnClickClose(eng::Node*);
    void OnClickAgain(eng::Node*);
    void OnClickRow(eng::Node* row);
    void OnStoryBegunAgain(const events::StoryBegunAgain& e);

private:
    void build();
    TemplateRows _rows;
    int _rowsMade = 0;
};
