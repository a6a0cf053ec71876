// The sound service as its callers see it.
#pragma once

#include <memory>

#include "game/audio/SoundId.h"
#include "game/audio/SoundPlaySettings.h"
#include "platform/audio/AudioClip.h"

namespace game {

// Abstract, so callers depend on no implementation. Effects can be asked for by clip with
// settings, or by SoundId alone; music takes a clip.
class ISoundService {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Virtual, so an implementation can be deleted through a pointer to this interface.
    virtual ~ISoundService() = default;
    virtual void SetVolumeEffects(float volume) = 0;
    virtual void SetVolumeMusic(float volume) = 0;
    virtual void PlayMusic(const Clip& clip, const SoundPlaySettings& settings) = 0;
    virtual void PlayEffect(const Clip& clip, const SoundPlaySettings& settings) = 0;
    virtual void PlayEffect(SoundId audioClipId) = 0;
    // Here the caller gives the volume; the overload above takes none.
    virtual void PlayEffect(SoundId audioClipId, float volume) = 0;
    virtual void TryPlayEffect(const Clip& clip, const SoundPlaySettings& settings) = 0;
};

}  // namespace game
