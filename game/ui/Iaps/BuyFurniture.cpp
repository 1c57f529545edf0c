#include "game/ui/Iaps/BuyFurniture.h"

// The offer button closes the popup like its close button (declared in the header).
