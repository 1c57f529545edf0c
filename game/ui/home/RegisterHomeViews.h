#pragma once
// Registers the home page, its small views and the home widgets with the component registry.
void registerHomeViews();
