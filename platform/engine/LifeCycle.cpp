#include "platform/engine/LifeCycle.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// How many list entries ahead of the one running the loops start fetching memory.
constexpr size_t kFetchAhead = 32;

bool ExecutionBefore(const Component* a, const Component* b) {
    if (a->type().executionOrder != b->type().executionOrder)
        return a->type().executionOrder < b->type().executionOrder;
    return a->sequence() < b->sequence();
}

// Ids rather than pointers, so that a hook which destroys a later component is noticed.
std::vector<HandleId> IdsInExecutionOrder(std::vector<Component*> components) {
    // Mostly they come in creation order with one execution order, which needs no sort.
    if (!std::is_sorted(components.begin(), components.end(), ExecutionBefore))
        std::stable_sort(components.begin(), components.end(), ExecutionBefore);
    std::vector<HandleId> ids;
    ids.reserve(components.size());
    for (Component* c : components) ids.push_back(c->id());
    return ids;
}

void Collect(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) Collect(child->gameObject(), out);
}
}  // namespace

std::vector<GameObject*> HierarchyOf(GameObject& root) {
    std::vector<GameObject*> out;
    Collect(root, out);
    return out;
}

void LifeCycle::Attach(Component& c) {
    for (HookList* list : {&fixedUpdate, &update, &lateUpdate}) {
        if (!(c.type().hooks & list->bit)) continue;
        list->items.push_back({&c, c._id.index, c._id.generation});
        list->unsorted = true;
    }
    if (!_deferAwake && c.gameObject().activeInHierarchy()) WakeAndEnable(c);
}

void LifeCycle::MoveTo(Component& c, Stage to) {
    const HandleId id = c._id;
    auto alive = [&] { return _engine.LookupComponent(id) == &c; };
    if (c._stage == Stage::Created && (to == Stage::Awake || to == Stage::Enabled)) {
        c._stage = Stage::Awake;
        Engine::Guarded(c, "Awake", [&] { c.Awake(); });
        if (!alive()) return;
    }
    switch (to) {
        case Stage::Enabled:
            if (c._stage != Stage::Awake) return;
            c._stage = Stage::Enabled;
            if (!c._started) _pendingStart.push_back(id);
            Engine::Guarded(c, "OnEnable", [&] { c.OnEnable(); });
            return;
        case Stage::Awake:
            if (c._stage != Stage::Enabled) return;
            c._stage = Stage::Awake;
            Engine::Guarded(c, "OnDisable", [&] { c.OnDisable(); });
            return;
        case Stage::Destroying: {
            if (c._stage == Stage::Enabled) {
                MoveTo(c, Stage::Awake);
                if (!alive()) return;
            }
            if (c._stage >= Stage::Destroying) return;
            const bool woke = c._stage == Stage::Awake;
            c._stage = Stage::Destroying;
            if (woke) Engine::Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
            return;
        }
        case Stage::Released:
            c._stage = Stage::Released;
            return;
        case Stage::Created:
            return;
    }
}

void LifeCycle::WakeAndEnable(Component& c) {
    const HandleId id = c._id;
    if (c._stage == Stage::Created) {
        MoveTo(c, Stage::Awake);
        if (_engine.LookupComponent(id) != &c) return;
    }
    if (c._enabled && c.gameObject().activeInHierarchy()) MoveTo(c, Stage::Enabled);
}

void LifeCycle::Disable(Component& c) {
    if (c._stage == Stage::Enabled) MoveTo(c, Stage::Awake);
}

void LifeCycle::OnEnabledChanged(Component& c) {
    if (c._stage == Stage::Created || !c.gameObject().activeInHierarchy()) return;
    if (c._enabled) {
        MoveTo(c, Stage::Enabled);
    } else {
        Disable(c);
    }
}

void LifeCycle::OnActiveChanged(GameObject& object) {
    // Below an object whose state stays, every state stays.
    Transform* top = object._transform._parent;
    if ((object._activeSelf && (!top || top->gameObject()._activeInHierarchy)) == object._activeInHierarchy)
        return;
    std::vector<GameObject*> changed;
    for (GameObject* o : HierarchyOf(object)) {
        Transform* p = o->_transform._parent;
        bool now = o->_activeSelf && (!p || p->gameObject()._activeInHierarchy);
        if (now != o->_activeInHierarchy) {
            o->_activeInHierarchy = now;
            changed.push_back(o);
        }
    }
    if (changed.empty()) return;
    const bool activated = object._activeInHierarchy;
    std::vector<Component*> components;
    for (GameObject* o : changed)
        for (auto& c : o->_components) components.push_back(c.get());
    std::vector<HandleId> affected;
    if (activated) {
        affected = IdsInExecutionOrder(std::move(components));  // as at scene load
    } else {
        for (Component* c : components) affected.push_back(c->_id);
    }
    for (HandleId id : affected) {
        Component* c = _engine.LookupComponent(id);
        if (!c) continue;
        if (activated) {
            if (!_deferAwake && c->gameObject().activeInHierarchy()) WakeAndEnable(*c);
        } else {
            Disable(*c);
            _engine._routines.StopOwnedBy(id);
        }
    }
    for (GameObject* o : changed)
        if (_engine.LookupObject(o->_id) == o) _engine.ForEachSystem([o](EngineSystem& s) { s.OnActivationChanged(*o); });
}

void LifeCycle::EndBatch(const std::vector<Component*>& created) {
    --_deferAwake;
    for (HandleId id : IdsInExecutionOrder(created)) {
        Component* c = _engine.LookupComponent(id);
        if (c && c->gameObject().activeInHierarchy()) WakeAndEnable(*c);
    }
}

// ---------------------------------------------------------------- frame hooks

void LifeCycle::RunStarts() {
    while (!_pendingStart.empty()) {
        std::vector<HandleId> batch;
        batch.swap(_pendingStart);
        std::vector<Component*> ready;
        for (HandleId id : batch)
            if (Component* c = _engine.LookupComponent(id); c && !c->_started && c->isActiveAndEnabled())
                ready.push_back(c);
        // A component enabled twice before its Start is listed twice; the flag lets it start once.
        for (HandleId id : IdsInExecutionOrder(std::move(ready))) {
            Component* c = _engine.LookupComponent(id);
            if (!c || c->_started || !c->isActiveAndEnabled()) continue;
            c->_started = true;
            Engine::Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

void LifeCycle::Prepare(HookList& list) {
    if (list.holes) {
        std::erase_if(list.items, [this](const HookList::Entry& e) {
            return !_engine._components.Holds(e.id(), e.component);
        });
        list.holes = false;
    }
    if (list.unsorted) {
        std::stable_sort(list.items.begin(), list.items.end(), [](const HookList::Entry& a, const HookList::Entry& b) {
            return ExecutionBefore(a.component, b.component);
        });
        list.unsorted = false;
    }
}

// A component ticks once started while it is enabled in an active object, which is what the
// Enabled stage stands for.
template <void (Component::*Hook)()>
void LifeCycle::RunEach(const HookList& list, const char* what) {
    const auto& components = _engine._components;
    const std::uint64_t releasesBefore = _releases;
    const size_t count = list.items.size();  // components added now tick from the next frame
    for (size_t i = 0; i < count; ++i) {
        // The components lie apart on the heap: fetching ahead hides most of the wait for memory.
        if (i + kFetchAhead < count) __builtin_prefetch(list.items[i + kFetchAhead].component);
        const HookList::Entry& e = list.items[i];
        // Prepare dropped the released ones; only a hook that runs a frame of its own releases
        // components during the pass, and only then may a later entry name a freed one.
        if (_releases != releasesBefore && !components.Holds(e.id(), e.component)) continue;
        Component& c = *e.component;
        if (!c._started || c._stage != Stage::Enabled) continue;
        Engine::Guarded(c, what, [&] { (c.*Hook)(); });
    }
}

void LifeCycle::RunHook(HookList& list) {
    Prepare(list);
    switch (list.bit) {
        case kHookFixedUpdate: return RunEach<&Component::FixedUpdate>(list, "FixedUpdate");
        case kHookUpdate: return RunEach<&Component::Update>(list, "Update");
        default: return RunEach<&Component::LateUpdate>(list, "LateUpdate");
    }
}

// ---------------------------------------------------------------- destruction

void LifeCycle::Destroy(GameObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    MarkDestroying(object, true);
    _destroyObjects.push_back(object._id);
}

void LifeCycle::MarkDestroying(GameObject& object, bool underDying) {
    object._destroying = underDying || object._destroyRequested || object._destroyTold;
    for (auto& c : object._components)
        c->_destroying = object._destroying || std::find(_destroyComponents.begin(), _destroyComponents.end(),
                                                         c->_id) != _destroyComponents.end();
    for (Transform* child : object._transform._children) MarkDestroying(child->gameObject(), object._destroying);
}

void LifeCycle::RefreshDestroying(GameObject& object) {
    ++_hierarchyChanges;
    Transform* p = object._transform._parent;
    const bool underDying = p && p->gameObject()._destroying;
    // The subtree below agrees with its top, so an unchanged top needs no walk.
    if ((underDying || object._destroyRequested || object._destroyTold) != object._destroying)
        MarkDestroying(object, underDying);
}

void LifeCycle::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) return Destroy(object);
    _delayedDestroy.push_back({object._id, detail::Clock().time + delaySeconds});
}

void LifeCycle::Destroy(Component& component) {
    if (component.IsDestroying()) return;
    component._destroying = true;
    _destroyComponents.push_back(component._id);
}

void LifeCycle::Release(Component& c) {
    _engine._routines.StopOwnedBy(c._id);
    _engine._components.Release(c._id);
    MoveTo(c, Stage::Released);
    ++_releases;
    fixedUpdate.holes = update.holes = lateUpdate.holes = true;
}

// Hooks may still change the hierarchy: an object moved out before its own OnDestroy lives on,
// and one added to the dying hierarchy dies with it. So the hierarchy is read again after hooks
// that changed it, until everything in it has been told; nothing is freed while a live
// transform still points at it.
void LifeCycle::DestroyNow(GameObject& root) {
    root._destroyRequested = true;
    MarkDestroying(root, true);
    std::vector<GameObject*> dying = HierarchyOf(root);
    std::vector<GameObject*> told;
    for (;;) {
        std::vector<GameObject*> fresh;
        for (GameObject* o : dying)
            if (!o->_destroyTold) fresh.push_back(o);
        if (fresh.empty()) break;
        const std::uint64_t changesBefore = _hierarchyChanges;
        TellDestroyed(fresh);
        told.insert(told.end(), fresh.begin(), fresh.end());
        if (_hierarchyChanges == changesBefore) break;
        dying = CollectDying(root, told);
    }

    for (GameObject* o : dying)
        for (auto& c : o->_components) Release(*c);
    std::vector<std::unique_ptr<GameObject>> freed;
    for (GameObject* o : dying) {
        if (Transform* p = o->_transform._parent; p && !p->gameObject()._destroyTold)
            std::erase(p->_children, &o->_transform);
        o->_transform._parent = nullptr;
        o->_transform._children.clear();
        freed.push_back(_engine._objects.Release(o->_id));
    }
    // `freed` goes here; no link between the objects is left to point at a freed one.
}

// OnDisable, then OnDestroy, for the components of the objects still on their way out when
// their turn comes. Those moved out before it live on and are enabled again.
void LifeCycle::TellDestroyed(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) _engine.ForEachSystem([o](EngineSystem& s) { s.OnObjectDestroying(*o); });
    for (GameObject* o : objects)
        if (o->_destroying)
            for (size_t i = 0; i < o->_components.size(); ++i) Disable(*o->_components[i]);
    for (GameObject* o : objects) {
        if (!o->_destroying) continue;
        o->_destroyTold = true;
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            c._destroying = true;
            MoveTo(c, Stage::Destroying);
        }
    }
    for (GameObject* o : objects) {
        if (o->_destroying) continue;
        for (size_t i = 0; i < o->_components.size(); ++i)
            if (Component& c = *o->_components[i]; c.HasAwoken() && !c._destroying) WakeAndEnable(c);
    }
}

// What hangs under `root` now, and under the objects told of their end that a hook moved away.
std::vector<GameObject*> LifeCycle::CollectDying(GameObject& root, const std::vector<GameObject*>& told) {
    std::vector<GameObject*> out;
    std::unordered_set<const GameObject*> seen;
    auto collect = [&](auto& self, GameObject& o) -> void {
        if (!seen.insert(&o).second) return;
        out.push_back(&o);
        for (Transform* child : o._transform._children) self(self, child->gameObject());
    };
    collect(collect, root);
    for (GameObject* o : told)
        if (o->_destroyTold) collect(collect, *o);
    return out;
}

void LifeCycle::DestroyDueObjects() {
    const double now = detail::Clock().time;
    for (auto it = _delayedDestroy.begin(); it != _delayedDestroy.end();) {
        if (now >= it->at) {
            if (GameObject* o = _engine.LookupObject(it->object)) Destroy(*o);
            it = _delayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
}

void LifeCycle::ProcessDestroyed() {
    DestroyDueObjects();
    bool any = false;
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        any = true;
        std::vector<HandleId> components;
        components.swap(_destroyComponents);
        for (HandleId id : components) {
            Component* c = _engine.LookupComponent(id);
            if (!c) continue;
            MoveTo(*c, Stage::Destroying);
            if (!_engine.LookupComponent(id)) continue;
            Release(*c);
            std::erase_if(c->_object->_components, [c](const auto& owned) { return owned.get() == c; });
        }
        std::vector<HandleId> objects;
        objects.swap(_destroyObjects);
        for (HandleId id : objects)
            if (GameObject* o = _engine.LookupObject(id)) DestroyNow(*o);
    }
    if (any) _engine.SweepStaleIds();
}

}  // namespace engine
