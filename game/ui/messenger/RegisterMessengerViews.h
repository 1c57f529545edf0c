#pragma once
// Registers the messenger's views and widgets (main menu, its panels, the chat outcome
// dialogs, the profile card, the level-up scene and the rank card) for the templates.
void registerMessengerViews();
