/*
 * Plays a ghost's one-way sequence in two overlapping routines. Init prepares the look and the
 * idle clip, and nothing moves until Activate starts MoveCO. MoveCO walks, pauses and sinks the
 * figure, while FadeCO, launched from it, lowers the material's fade value through UpdateValue.
 */
#include "game/world/GhostTriggerEnemy.h"

#include "game/world/FigureMotion.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/motion/AnimationCurveField.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace {
// Only this share of the pause after the walk is waited.
constexpr float kEndPauseShare = 0.8f;
constexpr float kSinkDepth = 5.0f;
constexpr float kSinkDuration = 2.0f;
// The ghost freezes, and may be removed, this far into its sink.
constexpr float kSinkUntilEnd = 1.5f;
}  // namespace

void GhostTriggerEnemy::DeclareFields(engine::Fields<GhostTriggerEnemy>& f) {
    f("_distanceMove", &GhostTriggerEnemy::_distanceMove).Min(0).Unit("m");
    f("_speed", &GhostTriggerEnemy::_speed).Unit("m/s");
    f("_delayMove", &GhostTriggerEnemy::_delayMove).Min(0).Unit("s");
    f("_delayEnd", &GhostTriggerEnemy::_delayEnd).Min(0).Unit("s");
    f("_delayFade", &GhostTriggerEnemy::_delayFade).Min(0).Unit("s");
    f("_durationFade", &GhostTriggerEnemy::_durationFade).Min(0).Unit("s");
    f("_destroyInEnd", &GhostTriggerEnemy::_destroyInEnd);
    f("_move", &GhostTriggerEnemy::_move);
    f("_idle", &GhostTriggerEnemy::_idle);
    f("_material", &GhostTriggerEnemy::_material);
    f("_fadeAC", &GhostTriggerEnemy::_fadeAC);
}

void GhostTriggerEnemy::Init() {
    _clipPlayer = gameObject().GetComponentInChildren<engine::ClipPlayer>();
    if (!_material)
        engine::Log::Error("Ghost '" + gameObject().name() +
                           "' has no material (_material); it does not fade");
    // The material is shared, so it may still hold the value an earlier fade left in it.
    UpdateValue(engine::Material::kFadeVisible);
    _clipState = PlayIfSet(_clipPlayer.Get(), _idle);
}

void GhostTriggerEnemy::Activate() {
    StartRoutine(MoveCO());
}

void GhostTriggerEnemy::UpdateValue(float value) {
    if (_material) _material->SetFloat(engine::Material::kFadeProperty, value);
}

engine::Routine GhostTriggerEnemy::MoveCO() {
    co_await engine::WaitSeconds(_delayMove);
    // Started, not awaited: the fade delay counts from the beginning of the walk, and a long fade
    // does not hold the walk back.
    StartRoutine(FadeCO());
    // Without a walking clip the idle clip and its play are left as they are.
    if (_move.clip) _clipState = PlayIfSet(_clipPlayer.Get(), _move);
    co_await WalkForward(transform(), _distanceMove, _speed);
    // With the default _delayEnd of 2 s the ghost pauses for 1.6 s.
    co_await engine::WaitSeconds(_delayEnd * kEndPauseShare);
    // Not awaited, so the next wait runs alongside the sink. A ghost that is kept goes on sinking
    // for the last 0.5 s of the 2 s tween after its clips have stopped; one that is removed takes
    // the tween with it.
    engine::Tweens::MoveBy(transform(), {0.0f, -kSinkDepth, 0.0f}, kSinkDuration);
    co_await engine::WaitSeconds(kSinkUntilEnd);
    if (auto* clips = _clipPlayer.Get()) clips->SetEnabled(false);
    if (_destroyInEnd) engine().Destroy(gameObject());
}

engine::Routine GhostTriggerEnemy::FadeCO() {
    co_await engine::WaitSeconds(_delayFade);
    // Runs from visible down to zero, handing each step to UpdateValue, which ignores it when
    // there is no material.
    _fadeTween = engine::Tweens::Value(gameObject(), engine::Material::kFadeVisible, 0.0f, _durationFade,
                                       [this](float value) { UpdateValue(value); })
                     .SetEase(_fadeAC);
}

REGISTER_COMPONENT(GhostTriggerEnemy);

}  // namespace game
