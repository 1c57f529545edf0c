#pragma once
// Registers the framework's widgets under their template type names ("BaseButton",
// "BreathingEffect", "LoadingAnimation", "SpriteAnimationController", "NodePoolInfo"), so view
// templates can use them. The game's registration calls it before any template is built; calls
// after the first do nothing.
namespace fw {

void registerUiComponents();

}  // namespace fw
