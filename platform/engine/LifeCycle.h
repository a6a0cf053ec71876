// The components' life: their stages, the per-frame hook lists, Start and
// deferred destruction. MoveTo is the one place a stage changes, and the place
// that fires Awake, OnEnable, OnDisable and OnDestroy.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {

class Engine;
class GameObject;

// `root` and everything below it, parents before children.
std::vector<GameObject*> HierarchyOf(GameObject& root);

class LifeCycle {
public:
    // The components that override one per-frame hook, in execution order.
    struct HookList {
        // 16 bytes: the engine's serial is left out of the id, as a list only holds its own components.
        struct Entry {
            Component* component;
            std::uint32_t slot;
            std::uint32_t generation;
            HandleId id() const { return {slot, generation}; }
        };
        std::uint8_t bit;
        std::vector<Entry> items;
        bool unsorted = false;
        bool holes = false;
    };

    explicit LifeCycle(Engine& engine) : _engine(engine) {}

    // Puts a new component on the hook lists of its class, and wakes it when it may.
    void Attach(Component& component);
    // Moving to Awake wakes a created component and disables an enabled one.
    void MoveTo(Component& component, Stage to);
    // Awake the first time, then OnEnable when the component and its object are on.
    void WakeAndEnable(Component& component);
    void OnEnabledChanged(Component& component);
    void OnActiveChanged(GameObject& object);

    // A loader creates a batch of objects with Awake held back, fills their
    // fields, then wakes them all in execution order.
    void BeginBatch() { ++_deferAwake; }
    void EndBatch(const std::vector<Component*>& created);
    // Lets what happens inside a batch (an old scene going) wake at once.
    void PauseBatch() { --_deferAwake; }
    void ResumeBatch() { ++_deferAwake; }

    void RunStarts();
    void RunHook(HookList& list);

    void Destroy(GameObject& object);
    void Destroy(GameObject& object, float delaySeconds);
    void Destroy(Component& component);
    // After `object` changed parent; see Engine::RefreshDestroying.
    void RefreshDestroying(GameObject& object);
    // A parent was set: destruction reads the hierarchy again after hooks that did this.
    void NoteParentSet() { ++_hierarchyChanges; }
    // At the end of the frame: what is due, and what that destruction destroys in turn.
    void ProcessDestroyed();
    // At once, with its children: OnDisable of all, then OnDestroy of all, then release.
    void DestroyNow(GameObject& root);

    HookList fixedUpdate{kHookFixedUpdate, {}};
    HookList update{kHookUpdate, {}};
    HookList lateUpdate{kHookLateUpdate, {}};

private:
    struct DelayedDestroy {
        HandleId object;
        double at;
    };

    // OnDisable if it is enabled; never wakes it.
    void Disable(Component& component);
    void Prepare(HookList& list);
    template <void (Component::*Hook)()>
    void RunEach(const HookList& list, const char* what);
    void Release(Component& component);
    void MarkDestroying(GameObject& object, bool underDying);
    void TellDestroyed(const std::vector<GameObject*>& objects);
    std::vector<GameObject*> CollectDying(GameObject& root, const std::vector<GameObject*>& told);
    void DestroyDueObjects();

    Engine& _engine;
    int _deferAwake = 0;
    std::uint64_t _hierarchyChanges = 0;  // parents set, to tell whether hooks moved anything
    std::uint64_t _releases = 0;          // components released, to tell whether a hook freed any
    std::vector<HandleId> _pendingStart;
    std::vector<HandleId> _destroyObjects;
    std::vector<HandleId> _destroyComponents;
    std::vector<DelayedDestroy> _delayedDestroy;
};

}  // namespace engine
