// What ClipPlayer::Play returns: a weak reference to one play of a clip. It
// stays valid while that play is current or fading out; once the clip is played
// anew, has faded out or the player is gone, it reads 0 and its setters do nothing.
#pragma once

#include <cstdint>

#include "platform/engine/Handle.h"

namespace engine {

class ClipPlayer;
class ClipState;

class ClipPlay {
public:
    ClipPlay() = default;
    ClipPlay(const ClipPlayer& player, std::uint64_t play);

    bool IsValid() const { return State() != nullptr; }
    float speed() const;
    // 0 holds the pose; events wait with it.
    void SetSpeed(float speed);
    float time() const;
    // Counts loops: 1.5 is half-way through the second pass of a looping clip.
    float normalizedTime() const;
    float weight() const;
    // Drops this play's events (the transition keeps its own).
    void ClearEvents();

    bool operator==(const ClipPlay&) const = default;

private:
    ClipState* State() const;

    Handle<ClipPlayer> _player;
    std::uint64_t _play = 0;
};

}  // namespace engine
