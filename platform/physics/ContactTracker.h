// Turns the trigger contacts found at each physics step into enter, stay and exit calls, and
// reports the exits of colliders that stopped taking part. Calls go, in the order of the
// colliders' creation, to the components on each collider's own object, and each side hears
// of a contact only from its enter to its exit: a side that was never told of the enter is not
// told of the exit. Callbacks may enable, disable, create or destroy anything.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {

class Collider;

class ContactTracker {
public:
    // The pair overlaps in the step just taken.
    void Touching(Collider& a, Collider& b);
    // The exits owed since the last step, then this step's enters, stays and exits.
    void Dispatch();
    // The collider stops taking part; its contacts end and their exits are owed.
    void End(const Collider& collider);
    // Reports the exits owed now.
    void DispatchEnded();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // creation sequences, lower first
    struct Contact {
        Handle<Collider> first, second;
        bool firstTold = false, secondTold = false;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Key key;
        Phase phase;
        Contact contact;  // for exits: the contact as it ended
    };

    static Key KeyOf(const Collider& a, const Collider& b);
    static void Notify(Collider& self, Collider& other, Phase phase);
    void Deliver(const Event& event);
    void DeliverExit(const Contact& contact);

    std::map<Key, Contact> _live;
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> _touching;
    std::vector<Contact> _ended;
    // Working lists of Dispatch, kept to save allocations; callbacks cannot reach Dispatch.
    std::vector<std::pair<Key, Contact>> _found;
    std::vector<Event> _events;
};

}  // namespace engine
