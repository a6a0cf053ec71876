// The analytics manager: its hub carries every analytics request to the
// back-ends. It starts when the GDPR module completes; the requests are raised
// from the start of the run, and the back-ends pool them until they are ready.
#pragma once

#include <string>
#include <string_view>

#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNConsentStartedManager.h"

namespace Lumeno::Analytics {

class LNAnalyticsManager final
    : public Consent::LNConsentStartedManager<LNAnalyticsManager, AnalyticsCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "Analytics";
    static constexpr std::string_view RC_ENABLED = "AnalyticsEnabled";

    void SendProgressionEvent(const ProgressionEventArgs& e);
    void SendDesignEventSimple(const DesignEventSimpleArgs& e);
    void SendDesignEventDictio(const DesignEventDictioArgs& e);
    void SendAdEvent(const AdEventArgs& e);

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::Analytics
