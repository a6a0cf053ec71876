/*
 * Plays the scare as one routine on the runner, with fixed waits around a slide of adjustable
 * length.
 */
#include "game/pipeline/FallScrimer.h"

#include "platform/motion/Tweens.h"

namespace game {

namespace {
constexpr float kBeforeSlide = 0.3f;
constexpr float kLying = 0.6f;
constexpr float kGettingUp = 1.5f;
constexpr float kSlideDistance = 1.0f;
}  // namespace

void FallScrimer::Execute(ITaskReceiver&) {
    if (!original) return Skip("its 'original' is not set");
    StartOnRunner(FallCO());
}

engine::Routine FallScrimer::FallCO() {
    Play(fall);
    co_await engine::WaitSeconds(kBeforeSlide);
    if (auto* figure = original.Get()) {
        engine::Transform& t = figure->transform();
        engine::Tweens::MoveBy(t, t.forward() * -kSlideDistance, duration);
    }
    // Covers the slide, and runs even if `original` has gone. With a duration of 1 s the task
    // completes after 0.3 + 1 + 0.6 + 1.5 = 3.4 s.
    co_await engine::WaitSeconds(duration);
    co_await engine::WaitSeconds(kLying);
    Play(up);
    co_await engine::WaitSeconds(kGettingUp);
    Complete();
}

void FallScrimer::Play(const engine::ClipTransition& clip) const {
    if (auto* clips = _clipPlayer.Get()) clips->Play(clip);
}

}  // namespace game
