// The kit's safe-area fitter: fits its UI rectangle to the screen's safe area
// once, when it is created. Scenes name it "LNSafeArea", apart from the game's own.
#pragma once

#include "platform/engine/Component.h"

namespace Lumeno::Core {

class SafeArea final : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "LNSafeArea";

    void Awake() override;
};

}  // namespace Lumeno::Core
