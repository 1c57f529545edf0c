#pragma once
// The asset groups below Appcfg::BundlePath; each constant's value is its own name.
#include <string>

namespace fw {

struct CustomBundle {
    static inline const std::string Jsons = "Jsons";            // data files (Simplified) and the text table
    static inline const std::string Jsons2 = "Jsons2";          // data files (Traditional)
    static inline const std::string Backgrounds = "Backgrounds";
    static inline const std::string Images = "Images";
    static inline const std::string ProfilePicture = "ProfilePicture";
    static inline const std::string SFX = "SFX";
    static inline const std::string Furniture = "Furniture";
    static inline const std::string FurnitureSmall = "FurnitureSmall";
    static inline const std::string Templates = "Templates";
    static inline const std::string Characters = "Characters";
};

}  // namespace fw
