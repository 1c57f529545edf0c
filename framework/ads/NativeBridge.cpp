/*
 * Queues video answers with the frame they were posted in and hands them to RewardReceiver, oldest
 * first, in the Input phase of a later frame: one posted in frame 10 is due from frame 11.
 */
#include "framework/ads/NativeBridge.h"

#include <cstdint>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/ads/RewardReceiver.h"

namespace fw {

namespace {
struct Answer {
    std::string code;
    std::int64_t postedFrame;
};
std::deque<Answer>& queue() {
    static std::deque<Answer> q;
    return q;
}
void deliver() {
    // Only answers posted before this frame began; later ones wait for the next frame.
    while (!queue().empty() && queue().front().postedFrame < eng::Time::frameCount) {
        Answer a = std::move(queue().front());
        // Removed before the call, so the receiver may post or clear answers meanwhile.
        queue().pop_front();
        if (RewardReceiver::Instance) RewardReceiver::Instance->OnVideoReward(a.code);
    }
}
}  // namespace

void NativeBridge::postVideoAnswer(const std::string& code) {
    // The static initialiser registers deliver once, at the first post.
    static const int hook = eng::Engine::addSystem(eng::Phase::Input, deliver);
    (void)hook;
    queue().push_back({code, eng::Time::frameCount});
}

int NativeBridge::pendingAnswers() { return static_cast<int>(queue().size()); }
void NativeBridge::clearAnswers() { queue().clear(); }

}  // namespace fw
