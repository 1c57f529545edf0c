#pragma once
// Identifiers of every screen and popup, one per row of ViewRows.def (UINone = -1 is none;
// UIDogGift = 28 has no template, so opening it does nothing).
enum class VID : int {
#define VIEW(id, value, templ, layer, options, cls) id = value,
#include "game/config/ViewRows.def"
};
