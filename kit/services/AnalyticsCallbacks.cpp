#include "kit/services/AnalyticsCallbacks.h"

namespace Lumeno::Analytics {

void AnalyticsCallbacks::Clear() {
    ModuleCallbacks::Clear();
    OnSendProgressionEvent.Clear();
    OnSendDesignEventSimple.Clear();
    OnSendDesignEventDictio.Clear();
    OnSendAdEvent.Clear();
}

}  // namespace Lumeno::Analytics
