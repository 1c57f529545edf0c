#include "game/config/VIEWCF.h"

#include "framework/assets/CustomBundle.h"
#include "game/config/OrderLayer.h"

namespace {
// The options column of ViewRows.def.
[[maybe_unused]] constexpr bool Single = false, ShowMult = true;  // no row shows more than one yet

void addRow(std::map<int, fw::ViewConf>& cfg, VID id, const char* templ, OrderLayer layer, bool showMult) {
    if (!templ) return;  // no template: the view cannot open
    cfg.emplace(static_cast<int>(id), fw::ViewConf(fw::CustomBundle::Templates, templ, layer, showMult));
}
}  // namespace

VIEWCF::VIEWCF() {
#define VIEW(id, value, templ, layer, options, cls) addRow(cfg, VID::id, templ, OrderLayer::layer, options);
#include "game/config/ViewRows.def"
}
