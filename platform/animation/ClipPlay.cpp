/*
 * Looks its play up again through the player on every call instead of keeping a ClipState pointer,
 * because the player deletes states that have faded out and renumbers those it restarts.
 */
#include "platform/animation/ClipPlay.h"

#include "platform/animation/ClipPlayer.h"

namespace engine {

ClipPlay::ClipPlay(const ClipPlayer& player, std::uint64_t play) : _player(player), _play(play) {}

ClipState* ClipPlay::State() const {
    // A default-constructed ClipPlay ends in null as well, as play number 0 is never given out.
    ClipPlayer* player = _player.Get();
    return player ? player->FindPlay(_play) : nullptr;
}

float ClipPlay::speed() const {
    ClipState* s = State();
    return s ? s->speed() : 0.0f;
}

void ClipPlay::SetSpeed(float speed) {
    if (ClipState* s = State()) s->SetSpeed(speed);
}

float ClipPlay::time() const {
    ClipState* s = State();
    return s ? s->time() : 0.0f;
}

float ClipPlay::normalizedTime() const {
    ClipState* s = State();
    return s ? static_cast<float>(s->normalizedTime()) : 0.0f;
}

float ClipPlay::weight() const {
    ClipState* s = State();
    return s ? s->weight() : 0.0f;
}

void ClipPlay::ClearEvents() {
    if (ClipState* s = State()) s->ClearEvents();
}

}  // namespace engine
