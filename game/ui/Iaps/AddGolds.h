#pragma once
// The gold pack offer of the home page; its offer button does nothing in this edition.
#include "game/ui/Iaps/OfferPopup.h"

class AddGolds : public OfferPopup {};
