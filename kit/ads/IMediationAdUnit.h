// One loadable ad unit, as the manager and the network module see it.
#pragma once

#include <string>

#include "kit/ads/MediationAdType.h"
#include "kit/ads/MediationRequests.h"

namespace Lumeno::Mediation {

class IMediationAdUnit {
public:
    virtual ~IMediationAdUnit() = default;

    virtual const std::string& AdUnitId() const = 0;
    virtual void SetAdUnitId(std::string id) = 0;
    virtual MediationAdType adType() const = 0;
    virtual void InitializeCallbacks() = 0;
    virtual void Load() = 0;
    virtual void Show(const std::string& placementName, AdResultCallback callback) = 0;
    virtual void Hide() = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace Lumeno::Mediation
