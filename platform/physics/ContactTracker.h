// Turns the trigger contacts found at each physics step into enter, stay and exit calls, and
// reports the exits of colliders that stopped taking part. Calls go, in the order of the
// colliders' creation, to the components on each collider's own object, and each side hears
// of a contact only from its enter to its exit: a side that was never told of the enter is not
// told of the exit. Callbacks may enable, disable, create or destroy anything.
#pragma once

#include <cstdint>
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
        Key key;
        Handle<Collider> first, second;
        bool firstTold = false, secondTold = false;
    };
    // Both colliders are in the world from CollectContacts to Dispatch, which follow each other.
    struct Touch {
        Key key;
        Collider* first;
        Collider* second;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Key key;
        Phase phase;
        Contact contact;  // for exits: the contact as it ended
    };

    static void Notify(Collider& self, Collider& other, Phase phase);
    Contact* FindLive(const Key& key);
    void Deliver(const Event& event);
    void DeliverExit(const Contact& contact);

    std::vector<Contact> _live;  // by key
    std::vector<Touch> _touching;
    std::vector<Contact> _ended;
    // Working lists of Dispatch, kept to save allocations; callbacks cannot reach Dispatch.
    std::vector<Contact> _stillLive;
    std::vector<Event> _events;
};

}  // namespace engine
