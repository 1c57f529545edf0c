/*
 * Fetches a row template through the resource loader and copies it under a parent on demand.
 * Loading hands the template to the callback only, so make() returns null until the holder has
 * passed it to set().
 */
#include "game/ui/common/TemplateRows.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Node.h"
#include "framework/assets/CustomBundle.h"
#include "framework/assets/ResLoader.h"

void TemplateRows::load(const std::string& name, Loaded done) {
    fw::ResLoader* loader = fw::ResLoader::Instance();
    if (!loader) {
        if (done) done(nullptr);
        return;
    }
    // Both callbacks hold their own copy of `done`, so they can run after this call has returned.
    loader->LoadOwnedTemplate(
        fw::CustomBundle::Templates, "/" + name + ".json",
        [done](const std::shared_ptr<eng::TemplateAsset>& t) {
            if (done) done(t);
        },
        [done](const std::string&) {
            if (done) done(nullptr);
        });
}

eng::Node* TemplateRows::make(eng::Node* parent) const {
    if (!_templ || !parent) return nullptr;
    eng::Node* row = eng::TemplateLoader::instantiate(*_templ, parent);
    if (!row) return nullptr;
    row->localScale = {1, 1, 1};
    row->setActive(true);
    return row;
}
