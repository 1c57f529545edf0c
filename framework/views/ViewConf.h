#pragma once
// One row of the view table: where a view's template lies and in which sort layer it opens.
#include <string>

#include "framework/core/TableId.h"

namespace fw {

struct ViewConf {
    // Template extension of every view template.
    static inline const std::string TemplateExtension = ".json";

    std::string templatePath;  // "/" + name + ".json", inside the asset group
    std::string name;          // as written in the table, may hold a folder ("Levels/UILevel1")
    int zIndex = 0;            // an OrderLayer value: the view's sort layer
    bool showMult = false;     // allow a second instance while one is open
    std::string address;       // asset group of the template

    ViewConf() = default;
    ViewConf(std::string address_, std::string name_, TableId zIndex_, bool showMult_);
};

}  // namespace fw
