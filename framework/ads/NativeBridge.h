#pragma once
// The native advertisement class as the Android platform sees it: static calls with one text
// argument, and answers that come back later, on the main loop, to the reward receiver.
#include <string>

namespace fw {

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    // "ShowBanner", "HideBanner", "ShowInsert", "ShowRewardVideo", "TrackEvent".
    virtual void callStatic(const std::string& method, const std::string& arg) = 0;

    // Queues the answer to a rewarded video. It reaches RewardReceiver::Instance on a later
    // frame (never inside the call), like a message from the native side.
    static void postVideoAnswer(const std::string& code);
    // Answers still waiting for their frame.
    static int pendingAnswers();
    // Forgets every queued answer (tests).
    static void clearAnswers();
};

}  // namespace fw
