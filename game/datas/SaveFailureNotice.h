#pragma once
// Tells the player, once per run, that progress could not be written (a full disk) and is kept
// in memory until a write succeeds again.
namespace SaveFailureNotice {
void install();
}
