#pragma once
// Registers the chat screen and its widgets with the component registry (called at boot).
void registerChatViews();
