#include "game/ui/Iaps/BuyFurniture.h"

#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(BuyFurniture)

// The offer button closes the popup like its close button (declared in the header).
