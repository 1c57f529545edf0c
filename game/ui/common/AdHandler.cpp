/*
 * Puts the reward receiver component in the component registry by name.
 */
#include "game/ui/common/AdHandler.h"

#include "engine/assets/ComponentRegistry.h"

void AdHandler::registerType() { eng::ComponentRegistry::get().registerType<AdHandler>("AdHandler"); }
