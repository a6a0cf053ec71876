// Multicast callbacks with zero or one argument, and single-handler slots.
// A raise walks a snapshot taken when it starts, in subscription order; the
// same handler may be subscribed twice and is then called twice.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {

struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// Logs an exception that escaped a handler, naming its owner when there is one.
void ReportHandlerFailure(HandleId owner, const char* what);
bool ComponentAlive(HandleId id);
std::uint64_t NextSubscriptionId();

// Runs a handler; what it throws is logged, never passed on to the raiser.
template <class F>
void CallHandler(HandleId owner, F&& call) {
    try {
        call();
    } catch (const std::exception& ex) {
        ReportHandlerFailure(owner, ex.what());
    } catch (...) {
        ReportHandlerFailure(owner, "unknown exception");
    }
}
}  // namespace detail

template <class... Args>
class Event {
    static_assert(sizeof...(Args) <= 1, "events carry zero or one argument");

public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}, {}); }

    // Tied to `owner`: the handler drops out once the component is destroyed.
    Subscription Subscribe(const Component& owner, Handler handler) {
        return Add(std::move(handler), nullptr, {}, detail::IdOf(owner));
    }

    // A member handler keeps its identity, so Unsubscribe(object, method) can remove one copy.
    template <class C>
    Subscription Subscribe(C* object, void (C::*method)(Args...)) {
        HandleId owner;
        if constexpr (std::is_base_of_v<Component, C>) owner = detail::IdOf(*object);
        return Add([object, method](Args... args) { (object->*method)(args...); }, object, Key(method), owner);
    }

    template <class C>
    bool Unsubscribe(C* object, void (C::*method)(Args...)) {
        auto key = Key(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->object == object && (*it)->method == key) {
                _entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    bool Unsubscribe(Subscription s) {
        return std::erase_if(_entries, [&](const auto& e) { return e->id == s.id; }) > 0;
    }

    void Raise(Args... args) {
        if (_entries.empty()) return;
        auto snapshot = _entries;
        bool pruned = false;
        for (auto& e : snapshot) {
            if (OwnerGone(*e)) {
                pruned = true;
                continue;
            }
            detail::CallHandler(e->owner, [&] { e->handler(args...); });
        }
        if (pruned) std::erase_if(_entries, [](const auto& e) { return OwnerGone(*e); });
    }

    bool HasSubscribers() const { return !_entries.empty(); }
    std::size_t SubscriberCount() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        std::uint64_t id;
        Handler handler;
        const void* object;
        MethodKey method;
        HandleId owner;
    };

    static bool OwnerGone(const Entry& e) { return !e.owner.IsNull() && !detail::ComponentAlive(e.owner); }

    template <class M>
    static MethodKey Key(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Subscription Add(Handler handler, const void* object, MethodKey method, HandleId owner) {
        auto id = detail::NextSubscriptionId();
        _entries.push_back(std::make_shared<const Entry>(Entry{id, std::move(handler), object, method, owner}));
        return {id};
    }

    std::vector<std::shared_ptr<const Entry>> _entries;
};

// Holds at most one handler: setting a new one replaces the old.
template <class... Args>
class Slot {
public:
    using Handler = std::function<void(Args...)>;
    void Set(Handler handler) { _handler = std::move(handler); }
    void Clear() { _handler = nullptr; }
    bool IsSet() const { return static_cast<bool>(_handler); }
    // Returns false when no handler is set.
    bool Invoke(Args... args) {
        if (!_handler) return false;
        auto handler = _handler;  // the handler may replace itself
        detail::CallHandler({}, [&] { handler(args...); });
        return true;
    }

private:
    Handler _handler;
};

}  // namespace engine
