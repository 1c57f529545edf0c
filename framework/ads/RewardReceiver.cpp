#include "framework/ads/RewardReceiver.h"

namespace fw {

RewardReceiver::~RewardReceiver() {
    if (Instance == this) Instance = nullptr;
}

void RewardReceiver::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void RewardReceiver::OnVideoReward(const std::string& code) {
    const bool success = code == "true";
    // Copy: the callback may start another video, which replaces the stored one.
    auto cb = callback;
    if (cb) cb(success, "");
}

}  // namespace fw
