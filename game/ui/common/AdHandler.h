#pragma once
// Sits in the scene and receives the native side's answer to a rewarded video
// (OnVideoReward("true") when the reward is earned).
#include "framework/ads/RewardReceiver.h"

class AdHandler : public fw::RewardReceiver {
public:
    // The live handler (RewardReceiver::Instance, seen as an AdHandler).
    static AdHandler* instance() { return dynamic_cast<AdHandler*>(fw::RewardReceiver::Instance); }
};
