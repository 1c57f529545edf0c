#pragma once
// Ties a view class to its row of game/config/ViewRows.def. The class's source says, once,
//     PALACE_VIEW_CLASS(NotEnoughCash)
// and registerGameComponents() registers the class under that name for the row that names it.
// A row whose class source lacks the line fails to link, naming registerView_<class>.
#include <type_traits>

#include "engine/assets/ComponentRegistry.h"
#include "framework/views/IView.h"

#define PALACE_VIEW_CLASS(View)                                                \
    static_assert(std::is_base_of_v<fw::IView, View>, #View " is not a view"); \
    void registerView_##View(eng::ComponentRegistry& r) { r.registerType<View>(#View); }
