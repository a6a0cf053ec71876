#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace engine {

// Objects on their way out hear no contacts, and inactive ones only the exits their
// deactivation ended, so that a listener's enters and exits always pair up. Trigger hooks reach
// disabled components too, so a component can switch itself on in response. Components added
// by a callback hear from the next contact on; none leaves the list before the end of the frame.
void ContactTracker::Notify(Collider& self, Collider& other, Phase phase) {
    GameObject& object = self.gameObject();
    if (object.IsDestroying() || (phase != Phase::Exit && !object.activeInHierarchy())) return;
    const size_t count = object.components().size();
    for (size_t i = 0; i < count; ++i) {
        Component& c = *object.components()[i];
        if (c.IsDestroying() || !c.HasAwoken()) continue;
        switch (phase) {
            case Phase::Enter:
                Engine::Guarded(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
                break;
            case Phase::Stay:
                Engine::Guarded(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
                break;
            case Phase::Exit:
                Engine::Guarded(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
                break;
        }
    }
}

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    return std::minmax(a.sequence(), b.sequence());
}

void ContactTracker::Touching(Collider& a, Collider& b) {
    if (a.sequence() < b.sequence()) {
        _touching.emplace_back(a, b);
    } else {
        _touching.emplace_back(b, a);
    }
}

void ContactTracker::Dispatch() {
    DispatchEnded();

    _found.clear();
    for (auto& [a, b] : _touching)
        if (Collider* first = a.Get(); first && b.Get())
            _found.emplace_back(KeyOf(*first, *b.Get()), Contact{a, b});
    _touching.clear();
    std::sort(_found.begin(), _found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    auto isFound = [this](const Key& key) {
        auto it = std::lower_bound(_found.begin(), _found.end(), key,
                                   [](const auto& entry, const Key& k) { return entry.first < k; });
        return it != _found.end() && it->first == key;
    };

    _events.clear();
    for (auto it = _live.begin(); it != _live.end();) {
        if (isFound(it->first)) {
            _events.push_back({it->first, Phase::Stay, {}});
            ++it;
        } else {
            _events.push_back({it->first, Phase::Exit, it->second});
            it = _live.erase(it);
        }
    }
    for (auto& [key, contact] : _found)
        if (_live.emplace(key, contact).second) _events.push_back({key, Phase::Enter, {}});
    std::sort(_events.begin(), _events.end(), [](const Event& x, const Event& y) { return x.key < y.key; });

    for (const Event& event : _events) Deliver(event);
    DispatchEnded();
}

// Each side is looked up again before it is told: an earlier callback may have ended the
// contact. A side is marked as told before its call, so a contact that its own callback ends
// still owes it the exit.
void ContactTracker::Deliver(const Event& event) {
    if (event.phase == Phase::Exit) return DeliverExit(event.contact);
    for (bool firstSide : {true, false}) {
        auto it = _live.find(event.key);
        if (it == _live.end()) return;
        Contact& contact = it->second;
        bool& told = firstSide ? contact.firstTold : contact.secondTold;
        if (event.phase == Phase::Stay && !told) continue;
        told = true;
        Collider* self = (firstSide ? contact.first : contact.second).Get();
        Collider* other = (firstSide ? contact.second : contact.first).Get();
        if (self && other) Notify(*self, *other, event.phase);
    }
}

void ContactTracker::DeliverExit(const Contact& contact) {
    Collider* first = contact.first.Get();
    Collider* second = contact.second.Get();
    if (!first || !second) return;
    if (contact.firstTold) Notify(*first, *second, Phase::Exit);
    if (contact.secondTold) Notify(*second, *first, Phase::Exit);
}

void ContactTracker::End(const Collider& collider) {
    std::erase_if(_touching, [&](const auto& pair) {
        return pair.first.Get() == &collider || pair.second.Get() == &collider;
    });
    for (auto it = _live.begin(); it != _live.end();) {
        if (it->second.first.Get() == &collider || it->second.second.Get() == &collider) {
            _ended.push_back(it->second);
            it = _live.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactTracker::DispatchEnded() {
    while (!_ended.empty()) {
        std::vector<Contact> batch;
        batch.swap(_ended);
        for (const Contact& contact : batch) DeliverExit(contact);
    }
}

}  // namespace engine
