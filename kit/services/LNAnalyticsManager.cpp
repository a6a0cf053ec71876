/*
 * Turns each send call into a raise of the matching event on the shared callbacks hub, so a
 * back-end receives a request only if it has subscribed there first. A request that finds no
 * subscriber is dropped here, not stored.
 */
#include "kit/services/LNAnalyticsManager.h"

#include "kit/core/LNDebugSettings.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Analytics {

namespace {

// Args is deduced from both parameters, so pairing an event with another event's arguments does
// not compile.
template <class Args>
void RaiseIfHeard(engine::Event<const Args&>& event, const Args& args) {
    if (event.HasSubscribers()) event.Raise(args);
}

}  // namespace

void LNAnalyticsManager::SendProgressionEvent(const ProgressionEventArgs& e) {
    RaiseIfHeard(Callbacks().OnSendProgressionEvent, e);
}

void LNAnalyticsManager::SendDesignEventSimple(const DesignEventSimpleArgs& e) {
    RaiseIfHeard(Callbacks().OnSendDesignEventSimple, e);
}

void LNAnalyticsManager::SendDesignEventDictio(const DesignEventDictioArgs& e) {
    RaiseIfHeard(Callbacks().OnSendDesignEventDictio, e);
}

void LNAnalyticsManager::SendAdEvent(const AdEventArgs& e) {
    RaiseIfHeard(Callbacks().OnSendAdEvent, e);
}

engine::Color LNAnalyticsManager::LogColor() const {
    return Core::LNDebugSettings::settings().Analytics;
}

REGISTER_COMPONENT(LNAnalyticsManager);

}  // namespace Lumeno::Analytics
