// The hubs of the consent modules: each adds a request to open its window.
#pragma once

#include <utility>

#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Lumeno::Consent {

class GDPRCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<> Show;
    void Clear() override;
};

// Clearing it leaves the Show subscribers in place.
class ATTCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<> Show;
};

// A consent provider's two links to its manager's hub: the start and the window request.
template <class Hub>
class ProviderLinks {
public:
    void Subscribe(Hub& hub, const engine::Component& owner, engine::Event<>::Handler start,
                   engine::Event<>::Handler show) {
        _start = hub.Initialization.Subscribe(owner, std::move(start));
        _show = hub.Show.Subscribe(owner, std::move(show));
    }
    void Unsubscribe(Hub& hub) {
        hub.Initialization.Unsubscribe(_start);
        hub.Show.Unsubscribe(_show);
    }

private:
    engine::Subscription _start;
    engine::Subscription _show;
};

}  // namespace Lumeno::Consent
