/*
 * Moves the mixer between two snapshots as audio ads start and complete. Awake subscribes to the
 * shared audio-ads hub, and from then on the provider's reports drive the two handlers. Skippable
 * and rewarded ads share these handlers, so both kinds move the mixer alike.
 */
#include "kit/ads/LNAudioMixerHandler.h"

#include <string>

#include "kit/ads/LNAudioAds.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace Lumeno::AudioAds {

void LNAudioMixerHandler::DeclareFields(engine::Fields<LNAudioMixerHandler>& f) {
    f("muteOtherInGameAudio", &LNAudioMixerHandler::muteOtherInGameAudio);
    // The lower bound is 0, since a transition cannot last a negative time.
    f("transitionTime", &LNAudioMixerHandler::transitionTime).Min(0);
    f("normalMixerSnapshot", &LNAudioMixerHandler::normalMixerSnapshot);
    f("adPlayingSnapshot", &LNAudioMixerHandler::adPlayingSnapshot);
}

// The subscriptions belong to this component, so they end with it.
void LNAudioMixerHandler::Awake() {
    engine::Log::Info(std::string("Audio ads mute the other in-game audio: ") +
                      (muteOtherInGameAudio ? "true" : "false"));
    // The setting is read only here: when it is off nothing is subscribed, and turning it on
    // afterwards does not connect the handlers.
    if (!muteOtherInGameAudio) return;
    auto& hub = LNAudioAds::Callbacks();
    hub.OnSkippableStarted.Subscribe(this, &LNAudioMixerHandler::OnAdStarted);
    hub.OnRewardedStarted.Subscribe(this, &LNAudioMixerHandler::OnAdStarted);
    hub.OnSkippableCompleted.Subscribe(this, &LNAudioMixerHandler::OnAdCompleted);
    hub.OnRewardedCompleted.Subscribe(this, &LNAudioMixerHandler::OnAdCompleted);
}

void LNAudioMixerHandler::OnAdStarted() {
    engine::Log::Info("Audio ad started: the mixer moves to the ad snapshot");
    adPlayingSnapshot.TransitionTo(transitionTime);
}

void LNAudioMixerHandler::OnAdCompleted() {
    engine::Log::Info("Audio ad completed: the mixer moves back to the normal snapshot");
    normalMixerSnapshot.TransitionTo(transitionTime);
}

REGISTER_COMPONENT(LNAudioMixerHandler);

}  // namespace Lumeno::AudioAds
