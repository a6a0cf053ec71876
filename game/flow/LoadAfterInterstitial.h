// The step before a scene switch: an interstitial when one may be shown, and
// the switch when it closes; otherwise the switch at once.
#pragma once

#include <functional>

namespace game {

void LoadAfterInterstitial(std::function<void()> load);

}  // namespace game
