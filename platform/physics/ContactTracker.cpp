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
        // Most classes leave the stay alone, and it is called for every contact at every step.
        if (phase == Phase::Stay && !(c.type().hooks & kHookTriggerStay)) continue;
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

void ContactTracker::Touching(Collider& a, Collider& b) {
    if (a.sequence() < b.sequence()) {
        _touching.push_back({{a.sequence(), b.sequence()}, &a, &b});
    } else {
        _touching.push_back({{b.sequence(), a.sequence()}, &b, &a});
    }
}

ContactTracker::Contact* ContactTracker::FindLive(const Key& key) {
    auto it = std::lower_bound(_live.begin(), _live.end(), key,
                               [](const Contact& contact, const Key& k) { return contact.key < k; });
    return it != _live.end() && it->key == key ? &*it : nullptr;
}

// The contacts of the last step and the pairs found in this one, both in key order, merge into
// this step's contacts and its events in that order.
void ContactTracker::Dispatch() {
    DispatchEnded();

    auto byKey = [](const Touch& x, const Touch& y) { return x.key < y.key; };
    std::sort(_touching.begin(), _touching.end(), byKey);
    _touching.erase(std::unique(_touching.begin(), _touching.end(),
                                [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                    _touching.end());

    _stillLive.clear();
    _events.clear();
    auto live = _live.begin();
    auto found = _touching.begin();
    while (live != _live.end() || found != _touching.end()) {
        if (found == _touching.end() || (live != _live.end() && live->key < found->key)) {
            _events.push_back({live->key, Phase::Exit, *live});
            ++live;
        } else if (live == _live.end() || found->key < live->key) {
            _stillLive.push_back({found->key, *found->first, *found->second});
            _events.push_back({found->key, Phase::Enter, {}});
            ++found;
        } else {
            _stillLive.push_back(*live++);
            _events.push_back({found->key, Phase::Stay, {}});
            ++found;
        }
    }
    _live.swap(_stillLive);
    _touching.clear();

    for (const Event& event : _events) Deliver(event);
    DispatchEnded();
}

// Each side is looked up again before it is told: an earlier callback may have ended the
// contact. A side is marked as told before its call, so a contact that its own callback ends
// still owes it the exit.
void ContactTracker::Deliver(const Event& event) {
    if (event.phase == Phase::Exit) return DeliverExit(event.contact);
    for (bool firstSide : {true, false}) {
        Contact* contact = FindLive(event.key);
        if (!contact) return;
        bool& told = firstSide ? contact->firstTold : contact->secondTold;
        if (event.phase == Phase::Stay && !told) continue;
        told = true;
        Collider* self = (firstSide ? contact->first : contact->second).Get();
        Collider* other = (firstSide ? contact->second : contact->first).Get();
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
    std::erase_if(_touching,
                  [&](const Touch& touch) { return touch.first == &collider || touch.second == &collider; });
    std::erase_if(_live, [&](const Contact& contact) {
        if (contact.first.Get() != &collider && contact.second.Get() != &collider) return false;
        _ended.push_back(contact);
        return true;
    });
}

void ContactTracker::DispatchEnded() {
    while (!_ended.empty()) {
        std::vector<Contact> batch;
        batch.swap(_ended);
        for (const Contact& contact : batch) DeliverExit(contact);
    }
}

}  // namespace engine
