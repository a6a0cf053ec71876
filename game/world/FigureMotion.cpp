/*
 * Gives scripted figures a frame-by-frame walk and a clip start that tolerates missing parts.
 */
#include "game/world/FigureMotion.h"

#include "platform/engine/Time.h"

namespace game {

engine::Routine WalkForward(engine::Transform& transform, float distance, float speed) {
    const engine::Vec3 start = transform.position();
    // At 2 units per second and 0.1 s frames, a distance of 0.5 takes three steps and ends at 0.6.
    while (engine::Vec3::Distance(start, transform.position()) < distance) {
        transform.SetPosition(transform.position() +
                              transform.forward() * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}

engine::ClipPlay PlayIfSet(engine::ClipPlayer* player, const engine::ClipTransition& clip) {
    if (!player || !clip.clip) return {};
    return player->Play(clip);
}

}  // namespace game
