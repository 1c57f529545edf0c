/*
 * Plays queued texts as tips that stand for a while, then rise and vanish. readProps keeps the
 * tip's node description as a template, Init queues the first text, and onFirstShown prepares the
 * model and starts playing; later openings come through RefreshView. PlayNextTips is the one place
 * that takes a text out to show it: _isCanPlay holds it back until the current tip's standing time
 * is over, and then that tip's own sequence calls it again. A tip node's active state tells
 * whether it is free.
 */
#include "game/ui/popups/TipsQueueView.h"

#include <cstdio>

#include "engine/assets/TemplateLoader.h"
#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

std::string TipsQueueView::textOf(const fw::ArgValue& v) {
    using T = fw::ArgValue::Type;
    switch (v.type()) {
        case T::Int: return std::to_string(v.asInt());
        case T::Int64: return std::to_string(v.asInt64());
        case T::Bool: return v.asBool() ? "True" : "False";
        case T::Double: {
            char buf[32];
            // %g drops trailing zeros: 3.0 becomes "3" and 2.5 stays "2.5".
            std::snprintf(buf, sizeof buf, "%g", v.asDouble());
            return buf;
        }
        case T::String: return v.asString();
        default: return "";
    }
}

const eng::FieldTable* TipsQueueView::fields() const {
    static const eng::Fields<TipsQueueView> table{
        {"tipsParent", &TipsQueueView::tipsParent},
    };
    return &table;
}

void TipsQueueView::readProps(const eng::Props& props) {
    IView::readProps(props);
    if (!props.has("tipModel") || !props.json()["tipModel"].is_object()) return;
    const auto& j = props.json()["tipModel"];
    std::vector<std::string> names;
    // The sprites are looked up now, because later copies are made from this asset alone, without
    // the props.
    eng::TemplateLoader::collectSprites(j, names);
    std::map<std::string, eng::SpritePtr> sprites;
    for (const auto& name : names) sprites[name] = props.sprite(name);
    _tipModel = std::make_shared<eng::TemplateAsset>(eng::TemplateAsset{std::string(typeName()) + "/tipModel", j, std::move(sprites)});
}

void TipsQueueView::Init(const fw::Args& list) { _queue.push_back(textOf(list.at(0))); }

void TipsQueueView::onFirstShown() {
    eng::Node* parent = tipsParent.get();
    if (parent && parent->childCount() == 0 && _tipModel) eng::TemplateLoader::instantiate(*_tipModel, parent);
    // The model must start inactive: takeTipNode treats an active child as a rising tip and would
    // pass it over.
    if (parent)
        if (eng::Node* model = parent->child(0)) model->setActive(false);
    PlayNextTips();
}

void TipsQueueView::RefreshView(const fw::Args& list) {
    // Element 3 of a refresh holds the argument list of the new opening; its first element is the
    // text, as in Init.
    const fw::Args* request = list.getObject<fw::Args>(3);
    enqueueRefresh(request ? textOf(request->at(0)) : std::string());
    PlayNextTips();
}

void TipsQueueView::enqueueRefresh(std::string text) {
    _queue.clear();
    _queue.push_back(std::move(text));
}

eng::Node* TipsQueueView::takeTipNode() {
    eng::Node* parent = tipsParent.get();
    if (!parent || parent->childCount() == 0) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (!parent->child(i)->activeSelf()) return parent->child(i);
    // All are rising: one more copy of the model, as the last child.
    if (!_tipModel) return nullptr;
    return eng::TemplateLoader::instantiate(*_tipModel, parent);
}

void TipsQueueView::PlayNextTips() {
    if (!_isCanPlay || _queue.empty()) return;
    eng::Node* tip = takeTipNode();
    // The text is still queued and _isCanPlay still true here, so a later call can try again.
    if (!tip) return;
    const std::string text = _queue.front();
    _queue.pop_front();
    eng::Tweens::killTweensOf(tip);
    tip->anchoredPosition = {0, 0};
    if (auto* label = tip->getComponentInChildren<eng::Text>(true)) label->text = format(text);
    prepareTip(tip, text);
    tip->setActive(true);
    _isCanPlay = false;

    eng::Weak<TipsQueueView> self(this);
    eng::Weak<eng::Node> tipRef(tip);
    auto seq = eng::Tweens::sequence();
    seq->withUnscaledTime()->boundTo(tip);
    // Tip A starts at 0 s, the callback at 1 s lets tip B start on another node while A rises, and
    // A is hidden at 2 s, ready for reuse.
    seq->appendInterval(kShowTime);
    seq->appendCallback([self] {
        if (TipsQueueView* v = self.get()) {
            v->_isCanPlay = true;
            v->PlayNextTips();
        }
    });
    seq->append(eng::Tweens::localMoveTo(tip, {_aniEndV3.x, _aniEndV3.y}, kRiseTime));
    seq->appendCallback([tipRef] {
        if (eng::Node* t = tipRef.get()) t->setActive(false);
    });
}
