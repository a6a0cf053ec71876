// The attribution manager's hub: the module events and the deferred deep link,
// which nothing in this game raises.
#pragma once

#include <string>

#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Event.h"

namespace Lumeno::MMP {

class MMPCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<const std::string&> OnDeferredDeepLink;
};

}  // namespace Lumeno::MMP
