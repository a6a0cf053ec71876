// The consent panel of the debug overlay: opens the tracking and consent windows again.
#pragma once

#include "platform/engine/Component.h"

namespace Lumeno::Debug {

class LNDebugTrackingAutorizationExample final : public engine::Component {
public:
    void ShowATT();
    void ShowGDPR();
};

}  // namespace Lumeno::Debug
