// A harmless ghost. Woken by its trigger, it waits, walks straight ahead while
// its material fades out, pauses, sinks into the floor and freezes, or is
// removed. The material is shared: every renderer showing it fades with it.
// Its tweens are bound to its object, so they end when it is removed.
#pragma once

#include <memory>

#include "game/ai/IEnemy.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/animation/Material.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/AnimationCurve.h"
#include "platform/motion/Tween.h"

namespace game {

class GhostTriggerEnemy final : public engine::Component, public AI::IEnemy {
public:
    static void DeclareFields(engine::Fields<GhostTriggerEnemy>& f);

    // Makes the material fully visible and plays the idle clip; a ghost without a material says so.
    void Init();
    void Activate();
    void UpdateValue(float value);

private:
    engine::Routine MoveCO();
    engine::Routine FadeCO();

    float _distanceMove = 1.0f;
    float _speed = 1.0f;
    float _delayMove = 1.0f;
    float _delayEnd = 2.0f;
    float _delayFade = 0.0f;
    float _durationFade = 0.0f;
    bool _destroyInEnd = false;
    engine::ClipTransition _move;
    engine::ClipTransition _idle;
    std::shared_ptr<engine::Material> _material;
    engine::AnimationCurve _fadeAC;

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    engine::ClipPlay _clipState;
    engine::Tween _fadeTween;
};

}  // namespace game
