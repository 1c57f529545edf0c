#pragma once
// Where the asset groups live: every address is BundlePath + group + path ("/...").
#include <string>

namespace fw {

struct Appcfg {
    static inline const std::string BundlePath = "Assets/Bundles/";
};

}  // namespace fw
