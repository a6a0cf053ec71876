// The cross-promotion hub: the game's play and close requests and the
// provider's report that the video ended (true when it ran to its end).
#pragma once

#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Event.h"

namespace Lumeno::Crosspromo {

class CrosspromoCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<> OnPlay;
    engine::Event<> OnClose;
    engine::Event<bool> OnCompleted;

    void Clear() override;
};

}  // namespace Lumeno::Crosspromo
