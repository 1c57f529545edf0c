#pragma once
// Tells the player what happened to the progress on disk: once per failure streak that progress
// could not be written (a full disk) and is kept in memory, then that it is stored again once a
// write succeeds; and once per run that a damaged save was mended, its original kept aside.
namespace SaveFailureNotice {
void install();
}
