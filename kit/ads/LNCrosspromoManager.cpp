/*
 * Carries requests and the completion over one hub, so the game and the providers need not know
 * each other.
 */
#include "kit/ads/LNCrosspromoManager.h"

#include "kit/core/LNDebugSettings.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Crosspromo {

void LNCrosspromoManager::Play() {
    Callbacks().OnPlay.Raise();
}

void LNCrosspromoManager::Close() {
    Callbacks().OnClose.Raise();
}

// This single raise reaches the game's listeners as well as the provider's Completed and its
// completion log.
void LNCrosspromoManager::Completed(bool success) {
    Callbacks().OnCompleted.Raise(success);
}

engine::Color LNCrosspromoManager::LogColor() const {
    return Core::LNDebugSettings::settings().CrossPromo;
}

REGISTER_COMPONENT(LNCrosspromoManager);

}  // namespace Lumeno::Crosspromo
