// A scare figure that bursts out along a spline: once released it walks,
// freezes for a moment, walks on, holds still on the scene's pause requests
// and settles into its idle clip at the spline's end. It neither hurts nor
// blocks the player.
#pragma once

#include <vector>

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"

namespace game {

class Scrimer final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Scrimer>& f);

    void Start() override;
    void OnDestroy() override;

    void Activate();
    // Holds the figure for the next of its pause lengths; a request beyond the last one is refused.
    // Pauses that overlap give back, when the last ends, the speed it had before the first.
    void Pause();
    // The end of the spline: the position reached is not needed.
    void Arriwed(double percent);

private:
    engine::Routine ActivateCO();
    engine::Routine PauseCO();

    engine::Handle<engine::SplineFollower> _follower;
    engine::Handle<engine::SplinePath> _spline;
    engine::ClipTransition _move;
    engine::ClipTransition idle;
    float _delay = 0.0f;
    float _delayPause = 0.0f;
    std::vector<float> _durationPauses;
    int _indexPause = 0;

    engine::Handle<engine::ClipPlayer> _clipPlayer;
    bool _arrivalSubscribed = false;
    int _pausesRunning = 0;
    float _speedBeforePauses = 0.0f;
};

}  // namespace game
