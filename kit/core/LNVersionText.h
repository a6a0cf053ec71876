// Shows the kit version in the text element on its own object.
#pragma once

#include "platform/engine/Component.h"

namespace Lumeno::Core {

class LNVersionText final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Lumeno::Core
