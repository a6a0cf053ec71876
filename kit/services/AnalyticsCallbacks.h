// The analytics hub: requests to the back-ends, and what a back-end delivered.
#pragma once

#include "kit/core/ModuleCallbacks.h"
#include "kit/services/AnalyticsTypes.h"
#include "platform/engine/Event.h"

namespace Lumeno::Analytics {

class AnalyticsCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<const ProgressionEventArgs&> OnSendProgressionEvent;
    engine::Event<const DesignEventSimpleArgs&> OnSendDesignEventSimple;
    engine::Event<const DesignEventDictioArgs&> OnSendDesignEventDictio;
    engine::Event<const AdEventArgs&> OnSendAdEvent;
    engine::Event<const EventReceivedArgs&> OnEventReceived;

    // The base events, then the four send events.
    void Clear() override;
};

}  // namespace Lumeno::Analytics
