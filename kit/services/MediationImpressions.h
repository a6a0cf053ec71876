// The mediation hub's five impression events, as the analytics and
// attribution modules listen to them: one handler told which format it is.
#pragma once

#include <array>
#include <functional>

#include "kit/ads/MediationAdInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Lumeno::Analytics {

enum class ImpressionFormat { Interstitial, Banner, Rewarded, Crosspromo, Mrec };

class MediationImpressions {
public:
    using Handler = std::function<void(ImpressionFormat, const Mediation::MediationAdInfo&)>;

    // Interstitial, banner, rewarded, cross-promotion, then MREC.
    void Subscribe(const engine::Component& owner, Handler handler);
    void Unsubscribe();

private:
    std::array<engine::Subscription, 5> _links;
};

}  // namespace Lumeno::Analytics
