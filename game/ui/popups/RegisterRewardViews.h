#pragma once
// Registers the reward popups, tips, sign-in, map screen and intro story with the component
// registry so that their templates can name them. Called once at boot.
void registerRewardViews();
