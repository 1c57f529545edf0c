#pragma once
// A short notice in a dark pill near the middle of the screen (ViewMgr.ShowToast). Every text
// is kept: notices asked for while one shows follow it in order. Texts of 14 characters or
// more get the taller pill, so that two lines fit.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Utf8.h"
#include "engine/core/Weak.h"
#include "game/ui/popups/TipsQueueView.h"

class Toast : public TipsQueueView {
public:
    static constexpr int kLongText = 14;  // UTF-16 code units from which the tall pill is used

    eng::Weak<eng::Node> bgItem;  // the model tip's background
    eng::Vec2 _h80{400, 80};
    eng::Vec2 _h60{400, 60};

    eng::Vec2 backgroundSize(const std::string& text) const { return eng::utf8::utf16Length(text) >= kLongText ? _h80 : _h60; }

    const eng::FieldTable* fields() const override;
    void readProps(const eng::Props& props) override;

protected:
    void enqueueRefresh(std::string text) override { _queue.push_back(std::move(text)); }
    std::string format(const std::string& text) const override { return text; }
    void prepareTip(eng::Node* tip, const std::string& text) override;
};
