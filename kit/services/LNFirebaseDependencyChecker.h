// Runs the Firebase client kit's dependency check once per run, at its first
// frame, and tells who waits for it when it has finished, whatever its outcome.
#pragma once

#include "kit/core/LNSingleton.h"
#include "platform/clientkits/FirebaseKit.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Analytics {

class LNFirebaseDependencyChecker final : public Core::LNSingleton<LNFirebaseDependencyChecker> {
public:
    static void DeclareFields(engine::Fields<LNFirebaseDependencyChecker>&) {}

    bool StatusChecked = false;
    engine::Event<clientkits::DependencyStatus> OnDependencyResolved;

    void Start() override;
};

}  // namespace Lumeno::Analytics
