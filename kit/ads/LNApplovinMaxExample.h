// The ad network's panel of the debug overlay: shows each format at a
// placement of its own, opens the network's mediation debugger and checks in
// the log that the network has started and has ads ready.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace Lumeno::Debug {

class LNApplovinMaxExample final : public engine::Component {
public:
    static constexpr std::string_view BANNER_PLACEMENT = "DebugBanner";
    static constexpr std::string_view INTERSTITIAL_PLACEMENT = "DebugInterstitial";
    static constexpr std::string_view REWARDED_PLACEMENT = "DebugRewarded";

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewarded();
    void ShowMaxDebugger();
    void ShowFullDiagnostic();
};

}  // namespace Lumeno::Debug
