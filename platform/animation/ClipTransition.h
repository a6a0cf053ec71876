// A clip as a component plays it: the clip, the fade into it, its speed and
// its events. Scenes set the first three:
//   "_take": {"clip": "Take", "fadeDuration": 0.1, "speed": 1.2}
#pragma once

#include <memory>

#include "platform/animation/ClipAsset.h"
#include "platform/animation/ClipEvents.h"
#include "platform/engine/Fields.h"

namespace engine {

struct ClipTransition {
    std::shared_ptr<const ClipAsset> clip;
    float fadeDuration = 0.25f;
    // Multiplies the clip's own default speed.
    float speed = 1.0f;
    ClipEvents events;

    float PlaySpeed() const { return speed * (clip ? clip->speed() : 1.0f); }

    static void DeclareFields(Fields<ClipTransition>& f) {
        f("clip", &ClipTransition::clip);
        f("fadeDuration", &ClipTransition::fadeDuration).Min(0).Unit("s");
        f("speed", &ClipTransition::speed);
    }
};

}  // namespace engine
