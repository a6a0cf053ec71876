/*
 * Runs the trick as one chain: OpenDoorCO swings the leaves, waits, frees the way and then awaits
 * CloseDoorCO, which shuts the leaves and starts the slide.
 */
#include "game/world/FakeDoor.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/motion/AnimationCurveField.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace {
constexpr float kSlamDelay = 0.1f;
constexpr float kSlideDelay = 0.05f;
constexpr float kSlideDuration = 0.7f;
}  // namespace

void FakeDoor::DeclareFields(engine::Fields<FakeDoor>& f) {
    f.Inherit<DoorInteractItem>();
    f("_durationClose", &FakeDoor::_durationClose).Min(0).Unit("s");
    f("_move", &FakeDoor::_move);
    f("_closeAC", &FakeDoor::_closeAC);
}

engine::Routine FakeDoor::OpenDoorCO() {
    SwingLeavesOpen();
    PlayDoorSound();
    co_await engine::WaitSeconds(DurationOpen());
    SwitchBlockersOff();
    co_await engine::WaitSeconds(kSlamDelay);
    co_await CloseDoorCO();
}

engine::Routine FakeDoor::CloseDoorCO() {
    // Shut means a local rotation of zero, whatever angles the leaves were opened to.
    for (const auto& handle : Leaves())
        if (auto* leaf = handle.Get())
            engine::Tweens::LocalRotate(leaf->transform(), engine::Vec3(), _durationClose).SetEase(_closeAC);
    // The slide starts just after the slam: with the default 0.3 s close, 0.35 s after it began.
    co_await engine::WaitSeconds(_durationClose + kSlideDelay);
    // Not awaited, so the routine ends while the door is still sliding.
    engine::Tweens::LocalMoveBy(transform(), _move, kSlideDuration);
}

REGISTER_COMPONENT(FakeDoor);

}  // namespace game
