#include "kit/services/LNMMPManager.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNMMP.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::MMP {

MMPCallbacks& LNMMP::Callbacks() {
    return LNMMPManager::Instance().Callbacks();
}

void LNMMPManager::InitializeCallbacks() {
    _startHandler = Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Subscribe(
        *this, [this](bool) { Initialize(); });
}

void LNMMPManager::ClearInitialization() {
    Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Unsubscribe(_startHandler);
}

engine::Color LNMMPManager::LogColor() const {
    return Core::LNDebugSettings::settings().MMP;
}

REGISTER_COMPONENT(LNMMPManager);

}  // namespace Lumeno::MMP
