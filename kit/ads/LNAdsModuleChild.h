// A provider of an ad hub: a module child that never starts while the player has bought no ads.
#pragma once

#include "kit/core/LNModuleChild.h"
#include "kit/core/LumenoSDK.h"

namespace Lumeno::Ads {

template <class T, class N>
class LNAdsModuleChild : public Core::LNModuleChild<T, N> {
public:
    bool MustBeInitialized() const override {
        return Core::LNModuleChild<T, N>::MustBeInitialized() && !Core::LumenoSDK::IsNoAds();
    }
};

}  // namespace Lumeno::Ads
