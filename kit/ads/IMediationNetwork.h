// The ad network module as its ad units see it: its own hub, raised before
// the manager's, and its logger.
#pragma once

#include <string_view>

#include "kit/ads/MediationCallbacks.h"

namespace Lumeno::Mediation {

class IMediationNetwork {
public:
    virtual ~IMediationNetwork() = default;

    virtual MediationCallbacks& NetworkCallbacks() = 0;
    virtual void NetworkLog(std::string_view message) const = 0;
    virtual void NetworkLogWarning(std::string_view message) const = 0;
    virtual void NetworkLogError(std::string_view message) const = 0;
};

}  // namespace Lumeno::Mediation
