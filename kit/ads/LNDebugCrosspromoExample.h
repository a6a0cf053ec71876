// The cross-promotion panel of the debug overlay: plays and closes the promotion.
#pragma once

#include "platform/engine/Component.h"

namespace Lumeno::Debug {

class LNDebugCrosspromoExample final : public engine::Component {
public:
    void DisplayCrossPromo();
    void CloseCrossPromo();
};

}  // namespace Lumeno::Debug
