// The one place where advertising learns of the user's consent: the GDPR hub, whose
// completion means consent is settled, and whether the user gave full consent.
#pragma once

#include "kit/core/ModuleCallbacks.h"

namespace Lumeno::Mediation {

class AdsConsent {
public:
    // Its OnInitialized is raised each time the consent step completes.
    static Core::ModuleCallbacks& Callbacks();
    static bool HasFullConsent();
};

}  // namespace Lumeno::Mediation
