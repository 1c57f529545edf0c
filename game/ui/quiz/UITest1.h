#pragma once
// The first personality test: five questions, then (after a video, through UITest1Alert) a
// palace role drawn at random with its picture and title. Which answer is picked does not
// change the result; the questions are for the fun of it.
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

class UITest1 : public fw::IView {
public:
    eng::Weak<eng::Node> closebtn, xuanhaoBtn, tips, contentGB, resultGB;
    std::vector<eng::Weak<eng::Node>> choises;    // every answer button of every question
    std::vector<eng::Weak<eng::Node>> questions;  // the question panels, shown one at a time
    eng::Weak<eng::Image> roleProgress, roleResult;
    eng::Weak<eng::Text> roleName;
    int _progress = 5;  // answers still to give

    void OnClickAnswer(eng::Node*);
    void OnClickResult(eng::Node*);
    // Shows result k (1 ... 7).
    void ShowResult(int k);

    void onFirstShown() override;
    void BeforeClose() override;
    const eng::FieldTable* fields() const override;

private:
    void ShowQuestion(int index);
};
