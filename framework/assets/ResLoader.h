#pragma once
// Fetches content by asset group and path from the engine's asset store. Every load is
// asynchronous: the handler runs on a later frame. A load that fails logs
// "Failed to load asset at path: " + address and never calls its handler. No caching here:
// two requests for one address are two loads.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/AssetStore.h"
#include "framework/core/AllSceneSingletonVisible.h"

namespace fw {

// The completion handler of a load: one argument, the asset.
template <class T>
using LoadObj = std::function<void(const T&)>;

class ResLoader : public AllSceneSingletonVisible<ResLoader> {
public:
    using FailHandler = std::function<void(const std::string& address)>;

    // BundlePath + bundle + path.
    static std::string address(const std::string& bundle, const std::string& path);

    // T is std::string (text file), eng::SpritePtr (image), eng::AudioClipPtr (sound) or
    // std::shared_ptr<eng::SkeletonAsset> (skeletal data).
    template <class T>
    void LoadRes(const std::string& bundle, const std::string& path, LoadObj<T> handle) {
        loadAny(bundle, path, typeOf<T>(), [handle = std::move(handle)](const eng::AssetPtr& a) {
            if (handle) handle(pick<T>(*a));
        }, {});
    }
    // As LoadRes, but the store keeps no reference of its own: what arrives lives exactly as long
    // as the handler's holder keeps it (a node's picture, a view's row template, a figure's
    // skeleton), and is given back with it. For loads nobody releases by address.
    template <class T>
    void LoadOwned(const std::string& bundle, const std::string& path, LoadObj<T> handle) {
        loadAny(bundle, path, typeOf<T>(), [addr = address(bundle, path), handle = std::move(handle)](const eng::AssetPtr& a) {
            store().release(addr);
            if (handle) handle(pick<T>(*a));
        }, {});
    }
    void LoadSprite(const std::string& bundle, const std::string& path, LoadObj<eng::SpritePtr> handle);
    // Templates also report a failure (after the logged line), so the view manager can go on.
    void LoadTemplate(const std::string& bundle, const std::string& path,
                      LoadObj<std::shared_ptr<eng::TemplateAsset>> handle, FailHandler failed = {});
    // A template the caller owns, as LoadOwned: rows and bubbles a view makes from it.
    void LoadOwnedTemplate(const std::string& bundle, const std::string& path,
                           LoadObj<std::shared_ptr<eng::TemplateAsset>> handle, FailHandler failed = {});

    // Gives back an asset loaded from this address (images of a view that is destroyed).
    void Release(const std::string& address);

    // The store loads go to; the game's store unless a test sets another.
    static eng::AssetStore& store();
    static void setStore(eng::AssetStore* s) { _store = s; }

private:
    void loadAny(const std::string& bundle, const std::string& path, eng::AssetType type,
                 std::function<void(const eng::AssetPtr&)> done, FailHandler failed);

    template <class T>
    static constexpr eng::AssetType typeOf() {
        if constexpr (std::is_same_v<T, std::string>) return eng::AssetType::Text;
        else if constexpr (std::is_same_v<T, eng::SpritePtr>) return eng::AssetType::Image;
        else if constexpr (std::is_same_v<T, eng::AudioClipPtr>) return eng::AssetType::Sound;
        else if constexpr (std::is_same_v<T, std::shared_ptr<eng::TemplateAsset>>) return eng::AssetType::Template;
        else {
            static_assert(std::is_same_v<T, std::shared_ptr<eng::SkeletonAsset>>, "unsupported asset type");
            return eng::AssetType::Skeleton;
        }
    }
    template <class T>
    static const T& pick(const eng::Asset& a) {
        if constexpr (std::is_same_v<T, std::string>) return a.text;
        else if constexpr (std::is_same_v<T, eng::SpritePtr>) return a.sprite;
        else if constexpr (std::is_same_v<T, eng::AudioClipPtr>) return a.clip;
        else if constexpr (std::is_same_v<T, std::shared_ptr<eng::TemplateAsset>>) return a.templ;
        else return a.skeleton;
    }

    static inline eng::AssetStore* _store = nullptr;
};

}  // namespace fw
