/*
 * Fills a row of the view table and derives the template path from the name.
 */
#include "framework/views/ViewConf.h"

namespace fw {

// templatePath must stay declared before name, whose initializer moves name_ away.
// "Levels/UILevel1" gives "/Levels/UILevel1.json".
ViewConf::ViewConf(std::string address_, std::string name_, TableId zIndex_, bool showMult_)
    : templatePath("/" + name_ + TemplateExtension),
      name(std::move(name_)),
      zIndex(zIndex_.value),
      showMult(showMult_),
      address(std::move(address_)) {}

}  // namespace fw
