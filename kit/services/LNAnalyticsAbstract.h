// The base of every analytics back-end: it takes the analytics manager's
// events, delivers them once the back-end is initialised, and until then
// keeps them in a bounded pool that it replays in arrival order.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "kit/core/LNModuleChild.h"
#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNAnalyticsManager.h"

namespace Lumeno::Analytics {

// How an event reads in the log.
std::string Describe(const ProgressionEventArgs& e);
std::string Describe(const DesignEventSimpleArgs& e);
std::string Describe(const DesignEventDictioArgs& e);
std::string Describe(const AdEventArgs& e);

// Events come from the manager's hub into the Send methods, which pass them to Route. Route either
// stores the event in the pool or logs it, calls the back-end's delivery method and raises the
// event on the back-end's own hub. When the back-end's OnInitialized reports success,
// SendAllPoolEvents puts the stored events through Route again. A derived class supplies Init and
// the four delivery methods.
template <class T>
class LNAnalyticsAbstract : public Core::LNModuleChild<T, AnalyticsCallbacks> {
public:
    // Events kept for a back-end that is not initialised; past it the oldest go,
    // so a back-end that never starts (consent refused) does not grow for the run.
    static constexpr std::size_t MAX_POOLED_EVENTS = 512;

    void SendProgressionEvent(const ProgressionEventArgs& e) {
        Route(
            e, [this](const ProgressionEventArgs& a) { ProgressionEvent(a); },
            this->Callbacks().OnSendProgressionEvent);
    }
    void SendDesignEventSimple(const DesignEventSimpleArgs& e) {
        Route(
            e, [this](const DesignEventSimpleArgs& a) { DesignEventSimple(a.eventId, a.value); },
            this->Callbacks().OnSendDesignEventSimple);
    }
    // The value reaches the back-end's own hub, not its delivery.
    void SendDesignEventDictio(const DesignEventDictioArgs& e) {
        Route(
            e, [this](const DesignEventDictioArgs& a) { DesignEventDictio(a.eventId, a.customFields); },
            this->Callbacks().OnSendDesignEventDictio);
    }
    void SendAdEvent(const AdEventArgs& e) {
        Route(
            e, [this](const AdEventArgs& a) { AdEvent(a); }, this->Callbacks().OnSendAdEvent);
    }

    // Runs on the back-end's own OnInitialized. After a failure the pool stays, so a later success
    // can still deliver it.
    void SendAllPoolEvents(bool moduleInitialized) {
        if (!moduleInitialized) return;
        // The pool is emptied before the replay, so an event that gets pooled meanwhile goes into
        // the new deque and does not disturb the loop.
        std::deque<std::function<void()>> pool = std::exchange(_poolEvents, {});
        if (_droppedEvents > 0)
            this->LogWarning(std::to_string(_droppedEvents) + " events were dropped from the full pool");
        // Starts a new count, so a pool that fills again gives its warning again.
        _droppedEvents = 0;
        // Each call enters Route once more, so the module must already count as initialised here,
        // or the events would return to the pool.
        for (auto& send : pool) send();
    }

    // For a back-end to report whether its service accepted an event; Route does not call it,
    // since delivery may finish later.
    void EventReceived(std::string eventName, bool eventReceived) {
        auto& event = this->Callbacks().OnEventReceived;
        if (event.HasSubscribers()) event.Raise({std::move(eventName), eventReceived});
    }

    std::size_t PooledEvents() const { return _poolEvents.size(); }

protected:
    // Route calls the delivery methods only once the module is initialised, so they may rely on
    // what Init set up.
    virtual void DesignEventDictio(const std::string& eventId, const CustomFields& customFields) = 0;
    // Starts the service; ends, at once or later, with InitializationComplete.
    virtual void Init() = 0;
    virtual void ProgressionEvent(const ProgressionEventArgs& e) = 0;
    virtual void AdEvent(const AdEventArgs& e) = 0;
    virtual void DesignEventSimple(const std::string& eventId, float eventValue) = 0;

    Core::ILNModuleParent* Parent() const override { return &LNAnalyticsManager::Instance(); }
    void InitializeModule() override { Init(); }

    // Event subscriptions are made before the back-end starts, which lets early events reach the
    // pool.
    void InitializeCallbacks() override {
        auto& hub = LNAnalyticsManager::Instance().Callbacks();
        _links = {
            hub.Initialization.Subscribe(*this, [this] { this->Initialize(); }),
            hub.OnSendProgressionEvent.Subscribe(*this, [this](const auto& e) { SendProgressionEvent(e); }),
            hub.OnSendDesignEventSimple.Subscribe(*this, [this](const auto& e) { SendDesignEventSimple(e); }),
            hub.OnSendDesignEventDictio.Subscribe(*this, [this](const auto& e) { SendDesignEventDictio(e); }),
            hub.OnSendAdEvent.Subscribe(*this, [this](const auto& e) { SendAdEvent(e); }),
            this->Callbacks().OnInitialized.Subscribe(*this, [this](bool ok) { SendAllPoolEvents(ok); })};
    }

    void ClearInitialization() override {
        auto& hub = LNAnalyticsManager::Instance().Callbacks();
        hub.Initialization.Unsubscribe(_links.start);
        hub.OnSendProgressionEvent.Unsubscribe(_links.progression);
        hub.OnSendDesignEventSimple.Unsubscribe(_links.designSimple);
        hub.OnSendDesignEventDictio.Unsubscribe(_links.designDictio);
        hub.OnSendAdEvent.Unsubscribe(_links.ad);
        this->Callbacks().OnInitialized.Unsubscribe(_links.replay);
    }

private:
    // The order must match the initialiser list in InitializeCallbacks. All members have one type,
    // so a swapped pair would compile and then be unsubscribed from the wrong event.
    struct Links {
        engine::Subscription start, progression, designSimple, designDictio, ad, replay;
    };

    // The one path for all four event kinds, live or replayed; the kinds differ in delivery method
    // and own event.
    template <class Args, class Deliver>
    void Route(const Args& e, Deliver deliver, engine::Event<const Args&>& own) {
        if (!this->IsInitialized()) {
            // The event is captured by copy because the caller's reference ends with the call. The
            // own event is captured by reference and so must outlive the pool.
            Pool([this, e, deliver, &own] { Route(e, deliver, own); });
            return;
        }
        this->Log("Event sent: " + Describe(e));
        deliver(e);
        // Raised after delivery, so subscribers hear of an event only when the back-end has been
        // given it, not while it waits.
        if (own.HasSubscribers()) own.Raise(e);
    }

    // Makes room before adding, so the size does not pass the limit. With 600 events before the
    // start, the first 88 are dropped, events 89 to 600 are replayed, and the later warning
    // reports 88.
    void Pool(std::function<void()> send) {
        if (_poolEvents.size() >= MAX_POOLED_EVENTS) {
            // Warns at the first drop only, to keep a full pool from logging at each event.
            if (_droppedEvents == 0)
                this->LogWarning("The event pool is full: the oldest events are dropped");
            _poolEvents.pop_front();
            ++_droppedEvents;
        }
        _poolEvents.push_back(std::move(send));
    }

    // Oldest first: additions go to the back and drops come off the front, which keeps arrival
    // order for the replay.
    std::deque<std::function<void()>> _poolEvents;
    std::size_t _droppedEvents = 0;
    Links _links;
};

}  // namespace Lumeno::Analytics
