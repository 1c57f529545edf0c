#pragma once
// A data asset reached through one static accessor. A loader may be installed (the game's
// resources); when there is none, or it finds nothing, the type's built-in default is used:
// T::createDefault() when the type has one, otherwise a default-constructed T.
#include <functional>
#include <memory>

#include "framework/core/IManagerBase.h"

namespace fw {

template <class T>
class SingleDataAsset {
public:
    using Loader = std::function<std::unique_ptr<T>()>;
    static T* Instance() {
        if (!instance) {
            if (_loader) instance = _loader();
            if (!instance) {
                if constexpr (requires { { T::createDefault() } -> std::convertible_to<std::unique_ptr<T>>; })
                    instance = T::createDefault();
                else
                    instance = std::make_unique<T>();
            }
            IManagerBase::registerTeardown(&instance, [] { reset(); });
        }
        return instance.get();
    }
    static void setLoader(Loader loader) { _loader = std::move(loader); }
    // Forgets the asset; the next Instance() loads it again.
    static void reset() {
        instance.reset();
        IManagerBase::forgetTeardown(&instance);
    }

private:
    static inline std::unique_ptr<T> instance;
    static inline Loader _loader;
};

}  // namespace fw
