// What the kit reads of the consent chain's outcome. It keeps nothing itself:
// every member asks the consent managers.
#pragma once

#include <string>

#include "kit/core/ModuleCallbacks.h"
#include "kit/core/UserLocation.h"
#include "kit/services/ConsentCallbacks.h"
#include "kit/services/GDPRStatus.h"

namespace Lumeno::Consent {

class LNAuthorizationTracking {
public:
    static Consent::GDPRCallbacks& GDPRCallbacks();
    static Consent::ATTCallbacks& ATTCallbacks();
    static Core::ModuleCallbacks& ATTPrePopupCallbacks();
    // The GDPR manager's own record, not a copy.
    static GDPRStatus& GdprStatus();
    static const std::string& ConsentString();
    static bool IsIABCompliant();
    static bool IsAttCompliant();
    static bool HasFullConsent();
    static const Core::UserLocation& Location();
    static void ShowGDPR();
    static void ShowATT();
};

}  // namespace Lumeno::Consent
