#pragma once
// Keeps its node's text label on the text `stringID` in the current script (0 or less: leaves
// the label alone), following RefreshLanguage.
#include "engine/core/Component.h"

class LabelTranslate : public eng::Component {
public:
    int stringID = 0;

    void readProps(const eng::Props& props) override;
    void onFirstShown() override;
    void onDestroyed() override;
    void Refresh();

private:
    bool _listening = false;
};
