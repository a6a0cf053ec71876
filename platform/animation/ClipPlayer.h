// Plays animation clips on an object with cross-fades. One clip is current;
// the ones before it fade out. Playing the current clip again continues it
// (same play: time, speed and events go on); any other clip starts at 0.
//
// Events belong to a play: they fire when playback passes their times, once
// per pass (a looping clip fires them, and its end event, on every pass), and
// only while their play is current, so a clip that fades out fires nothing
// more. A non-looping clip that reached its end holds its pose but no longer
// counts as playing, and playing it again starts a new play.
//
// Time runs at the animation phase of the frame, in scaled time; a disabled
// player, or one on an inactive object, stands still.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/ClipPlay.h"
#include "platform/animation/ClipState.h"
#include "platform/animation/ClipTransition.h"

namespace engine {

class ClipPlayer final : public AnimatedComponent {
public:
    static constexpr float kDefaultFade = 0.25f;

    // Fade, speed and events from the transition.
    ClipPlay Play(const ClipTransition& transition);
    // At the clip's default speed, without events.
    ClipPlay Play(std::shared_ptr<const ClipAsset> clip, float fadeSeconds = kDefaultFade);

    bool IsPlaying(const ClipAsset* clip) const;
    ClipPlay current() const;
    // The clip of the current play, held at its end once finished; null before any play.
    const ClipAsset* currentClip() const;

    void Advance(float dt) override;

    // The state of a play while it exists; for ClipPlay.
    ClipState* FindPlay(std::uint64_t play) const;

private:
    ClipPlay Start(std::shared_ptr<const ClipAsset> clip, float fadeSeconds, float speed, const ClipEvents& events);
    void DispatchEvents(std::uint64_t play);

    std::vector<std::unique_ptr<ClipState>> _states;  // at most one per clip
    std::uint64_t _current = 0;
    std::uint64_t _nextPlay = 1;
};

}  // namespace engine
