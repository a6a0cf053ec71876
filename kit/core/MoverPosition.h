// Where the kit's movers read and write their object's position: its local
// position or its world position.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace Lumeno::Core {

inline engine::Vec3 MoverPosition(const engine::Transform& transform, bool local) {
    return local ? transform.localPosition() : transform.position();
}

inline void SetMoverPosition(engine::Transform& transform, bool local, engine::Vec3 position) {
    if (local) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

}  // namespace Lumeno::Core
