// Shows the placement of the in-game ad service that remote configuration
// selects and hides the other two, once, as soon as remote configuration is ready.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"

namespace Lumeno::InGameAds {

class LNIGAdPlacementWithRemoteConfig final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<LNIGAdPlacementWithRemoteConfig>& f);

    void Awake() override;
    void DiplayPlacementAccordingToRemoteConf(bool ignored);

private:
    static void Activate(const engine::Handle<engine::GameObject>& object);
    static void Deactivate(const engine::Handle<engine::GameObject>& object);

    engine::Handle<engine::GameObject> advertyPlacement;
    engine::Handle<engine::GameObject> anzuPlacement;
    engine::Handle<engine::GameObject> gadsmePlacement;
    engine::Subscription _remoteConfigReady;
};

}  // namespace Lumeno::InGameAds
