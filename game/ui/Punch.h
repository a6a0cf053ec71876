// A punch of the scale as feedback: a kick that swings back to full size. The
// plain and the power punch keep a cool-down between them; a punch of a given
// length ignores it and starts from the scale it finds.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/Tween.h"

namespace game {

class Punch final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Punch>& f);

    void StartPunch();
    void StartPunch(float duration);
    // Twice as strong as the plain punch.
    void StartPowerPunch();

private:
    void PunchAfterCooldown(engine::Vec3 strength);
    void Begin(engine::Transform& target, engine::Vec3 strength, float duration);

    engine::Handle<engine::GameObject> _target;
    float _duration = 0.3f;
    float _reload = 0.0f;
    engine::Vec3 power{0.15f, 0.2f, 0.0f};

    float _nextAllowedTime = 0.0f;
    engine::Tween _tween;
};

}  // namespace game
