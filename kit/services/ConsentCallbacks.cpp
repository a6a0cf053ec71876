#include "kit/services/ConsentCallbacks.h"

namespace Lumeno::Consent {

void GDPRCallbacks::Clear() {
    ModuleCallbacks::Clear();
    Show.Clear();
}

}  // namespace Lumeno::Consent
