// The event hub of a module: its start request and its completion. Every
// module's own hub derives from it.
#pragma once

#include "platform/engine/Event.h"

namespace Lumeno::Core {

class ModuleCallbacks {
public:
    virtual ~ModuleCallbacks() = default;

    // Raised when the module starts; a manager's children start on it.
    engine::Event<> Initialization;
    // Raised when the module completes, with its success.
    engine::Event<bool> OnInitialized;

    // Drops every subscriber. A derived hub calls this first, then drops the subscribers of its own events.
    virtual void Clear();
};

}  // namespace Lumeno::Core
