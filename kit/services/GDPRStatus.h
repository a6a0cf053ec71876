// The user's consent: one record, owned by the GDPR manager and shared by
// reference, so a consent window writes its toggles straight into it.
#pragma once

namespace Lumeno::Consent {

struct GDPRStatus {
    bool targetedAdvertising = true;
    bool analytics = true;
    bool aboveAgeLimit = true;

    // The analytics flag does not count.
    bool IsFullyAccepted() const { return targetedAdvertising && aboveAgeLimit; }
    static GDPRStatus FullyAccepted() { return {}; }
    // Leaves the analytics flag as it is.
    void SetGDPRValues(bool result) {
        targetedAdvertising = result;
        aboveAgeLimit = result;
    }
};

}  // namespace Lumeno::Consent
