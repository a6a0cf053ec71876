/*
 * Gives the button on its own object the common click sound: Start subscribes to onClick, and
 * PlaySound passes each click to the sound service.
 */
#include "game/audio/SoundEffectButton.h"

#include "game/audio/SoundService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace game {

// The subscription belongs to this component and drops out with it.
void SoundEffectButton::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.Subscribe(this, &SoundEffectButton::PlaySound);
    } else {
        engine::Log::Error("SoundEffectButton on '" + gameObject().name() + "' has no Button on its object");
    }
}

void SoundEffectButton::PlaySound() {
    // The service is looked up at each click, so it need not exist at Start; without one the click
    // is silent.
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(SoundId::ButtonUniversal);
}

REGISTER_COMPONENT(SoundEffectButton);

}  // namespace game
