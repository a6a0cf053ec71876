/*
 * Static forwards to the singleton managers of the GDPR step, the ATT step and the ATT pre-popup.
 * Other code reads consent and opens the windows through here without naming those managers.
 */
#include "kit/services/LNAuthorizationTracking.h"

#include "kit/services/LNATTManager.h"
#include "kit/services/LNATTPrePopupManager.h"
#include "kit/services/LNGDPRManager.h"

namespace Lumeno::Consent {

Consent::GDPRCallbacks& LNAuthorizationTracking::GDPRCallbacks() {
    return LNGDPRManager::Instance().Callbacks();
}

Consent::ATTCallbacks& LNAuthorizationTracking::ATTCallbacks() {
    return LNATTManager::Instance().Callbacks();
}

Core::ModuleCallbacks& LNAuthorizationTracking::ATTPrePopupCallbacks() {
    return LNATTPrePopupManager::Instance().Callbacks();
}

// The consent toggle and the game's consent window write through this reference, so later readers
// see their changes at once.
GDPRStatus& LNAuthorizationTracking::GdprStatus() {
    return LNGDPRManager::Instance().GdprStatus();
}

const std::string& LNAuthorizationTracking::ConsentString() {
    return LNGDPRManager::Instance().TcfV2String();
}

bool LNAuthorizationTracking::IsIABCompliant() {
    return LNGDPRManager::Instance().IsIABCompliant();
}

bool LNAuthorizationTracking::IsAttCompliant() {
    return LNATTManager::Instance().isATTCompliant;
}

// Both answers are needed: full GDPR acceptance with a failed ATT check gives false. The ATT check
// comes first, so the GDPR record is not read when it fails.
bool LNAuthorizationTracking::HasFullConsent() {
    return IsAttCompliant() && GdprStatus().IsFullyAccepted();
}

const Core::UserLocation& LNAuthorizationTracking::Location() {
    return LNGDPRManager::Instance().Location();
}

void LNAuthorizationTracking::ShowGDPR() {
    LNGDPRManager::Instance().ShowGDPR();
}

void LNAuthorizationTracking::ShowATT() {
    LNATTManager::Instance().ShowATT();
}

}  // namespace Lumeno::Consent
