/*
 * Asks the Firebase kit to check its dependencies when the component starts, then marks the check
 * as finished and raises its status to the subscribers.
 */
#include "kit/services/LNFirebaseDependencyChecker.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"

namespace Lumeno::Analytics {

void LNFirebaseDependencyChecker::Start() {
    // The singleton outlives the boot scene; an extra one is removed and checks nothing.
    if (&Instance() != this) return;
    clientkits::FirebaseKit::Get().CheckAndFixDependenciesAsync(
        [self = engine::Handle<LNFirebaseDependencyChecker>(this)](clientkits::DependencyStatus status) {
            // The answer comes through a callback, so the handle is tested first: if it gives
            // null, the result is dropped.
            LNFirebaseDependencyChecker* checker = self.Get();
            if (!checker) return;
            if (status != clientkits::DependencyStatus::Available)
                engine::Log::Warning("[Lumeno] Firebase dependencies could not be resolved: " +
                                     std::string(clientkits::NameOf(status)));
            else
                engine::Log::Info("[Lumeno] Firebase dependencies resolved");
            // Set before the event and for a failed status too, so a subscriber that reads the
            // flag sees it true.
            checker->StatusChecked = true;
            checker->OnDependencyResolved.Raise(status);
        });
}

REGISTER_COMPONENT(LNFirebaseDependencyChecker);

}  // namespace Lumeno::Analytics
