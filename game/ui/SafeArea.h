// Fits its UI rectangle to the screen's safe area once, when it is created.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class SafeArea final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
