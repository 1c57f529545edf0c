#pragma once
// The floating tips of the tip layer (gold, coins, the toast): texts wait in a queue and rise
// one after another from the middle of the screen. A tip starts 1 s after the one before it,
// while that one rises and fades away; the view stays open and later openings refresh it.
#include <deque>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class TipsQueueView : public fw::IView {
public:
    static constexpr float kShowTime = 1.0f;  // a tip stands this long before the next may start
    static constexpr float kRiseTime = 1.0f;

    eng::Weak<eng::Node> tipsParent;  // child 0 is the model tip (made from tipModel when empty)

    std::deque<std::string> _queue;
    eng::Vec3 _aniEndV3{0, 100, 0};
    bool _isCanPlay = true;

    // The text form of any argument: numbers in decimal, texts as they are.
    static std::string textOf(const fw::ArgValue& v);

    void Init(const fw::Args& list) override;
    void RefreshView(const fw::Args& list) override;
    void PlayNextTips();

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
    // Template values: "tipModel", the node description of one tip (a text label inside).
    void readProps(const eng::Props& props) override;

protected:
    // What a refresh does with the new text (the coin and gold tips drop what still waits).
    virtual void enqueueRefresh(std::string text);
    // The label text of a tip.
    virtual std::string format(const std::string& text) const { return "+" + text; }
    // Called with the tip about to rise and its text, before its animation starts.
    virtual void prepareTip(eng::Node* tip, const std::string& text) { (void)tip; (void)text; }

private:
    eng::Node* takeTipNode();
    std::shared_ptr<eng::TemplateAsset> _tipModel;
};
