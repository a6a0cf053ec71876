// Keeps a banner on screen for the whole run: once the first banner has
// loaded, it asks mediation to show the banner under its placement. It waits
// for that load so that the banner asks for no ad before loading may begin.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Mediation {

class LNStandingBanner final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<LNStandingBanner>& f);

    void Start() override;

private:
    std::string _placementName = "default";
    engine::Subscription _firstLoad;
};

}  // namespace Lumeno::Mediation
