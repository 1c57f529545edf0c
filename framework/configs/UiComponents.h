#pragma once
// Registers the framework's widgets under their template type names ("BaseButton",
// "BreathingEffect", "LoadingAnimation", "SpriteAnimationController", "NodePoolInfo"), so view
// templates can use them. The app calls it once at start, before any template is built.
namespace fw {

void registerUiComponents();

}  // namespace fw
