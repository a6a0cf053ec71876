// The components a system moves on once per frame, in the order they joined.
// Destroyed ones drop out; those that join during a pass start with the next.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"

namespace engine {

template <class T>
class TickList {
public:
    void Add(T& component) { _members.emplace_back(component); }

    // `advance(member)` for each member that is active and enabled, guarded as `what`.
    template <class F>
    void Tick(const char* what, F&& advance) {
        Sweep();
        const size_t count = _members.size();
        for (size_t i = 0; i < count; ++i) {
            T* member = _members[i].Get();
            if (!member || !member->isActiveAndEnabled()) continue;
            Engine::Guarded(*member, what, [&] { advance(*member); });
        }
    }

    // `visit(member)` for every live member, switched on or not.
    template <class F>
    void ForEach(F&& visit) {
        Sweep();
        for (const Handle<T>& handle : _members)
            if (T* member = handle.Get()) visit(*member);
    }

private:
    void Sweep() {
        std::erase_if(_members, [](const Handle<T>& h) { return !h; });
    }

    std::vector<Handle<T>> _members;
};

}  // namespace engine
