/*
 * Builds addresses and passes loads to the asset store, with loadAny as the common path that logs
 * failures and drops empty results. The typed loaders only pick the wanted part out of the asset.
 * Owned loads also give the store's reference back on arrival.
 */
#include "framework/assets/ResLoader.h"

#include "engine/core/Log.h"
#include "framework/assets/Appcfg.h"

namespace fw {

// Nothing is put between group and path, so the path must bring its own slash: "Images" and
// "/a.png" give "Assets/Bundles/Images/a.png".
std::string ResLoader::address(const std::string& bundle, const std::string& path) {
    return Appcfg::BundlePath + bundle + path;
}

eng::AssetStore& ResLoader::store() { return _store ? *_store : eng::AssetStore::get(); }

void ResLoader::loadAny(const std::string& bundle, const std::string& path, eng::AssetType type,
                        std::function<void(const eng::AssetPtr&)> done, FailHandler failed) {
    const std::string addr = address(bundle, path);
    store().load(
        addr, type,
        [done = std::move(done)](const eng::AssetPtr& a) {
            // A null asset ends here silently: neither the handler nor the failure handler runs.
            if (a && done) done(a);
        },
        [failed = std::move(failed)](const std::string& where) {
            eng::Log::error("Failed to load asset at path: " + eng::AssetStore::printable(where));
            if (failed) failed(where);
        });
}

void ResLoader::LoadSprite(const std::string& bundle, const std::string& path, LoadObj<eng::SpritePtr> handle) {
    LoadRes<eng::SpritePtr>(bundle, path, std::move(handle));
}

void ResLoader::LoadTemplate(const std::string& bundle, const std::string& path,
                             LoadObj<std::shared_ptr<eng::TemplateAsset>> handle, FailHandler failed) {
    loadAny(bundle, path, eng::AssetType::Template,
            [handle = std::move(handle)](const eng::AssetPtr& a) {
                if (handle) handle(a->templ);
            },
            std::move(failed));
}

void ResLoader::LoadOwnedTemplate(const std::string& bundle, const std::string& path,
                                  LoadObj<std::shared_ptr<eng::TemplateAsset>> handle, FailHandler failed) {
    // The address is worked out now and captured, because the completion handler receives only the
    // asset.
    loadAny(bundle, path, eng::AssetType::Template,
            [addr = address(bundle, path), handle = std::move(handle)](const eng::AssetPtr& a) {
                // After this release the template lives on through the handler's own shared
                // pointer, so a handler that wants to keep it must copy it.
                store().release(addr);
                if (handle) handle(a->templ);
            },
            std::move(failed));
}

void ResLoader::Release(const std::string& addr) { store().release(addr); }

}  // namespace fw
