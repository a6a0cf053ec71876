// The general panel of the debug overlay.
#pragma once

#include "platform/engine/Component.h"

namespace Lumeno::Debug {

class LNDebugDefaultExample final : public engine::Component {
public:
    void ClearConsole();
};

}  // namespace Lumeno::Debug
