#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <unordered_set>

#include "platform/engine/GuardedCall.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneFile.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

bool ExecutionBefore(const Component* a, const Component* b) {
    if (a->type().executionOrder != b->type().executionOrder)
        return a->type().executionOrder < b->type().executionOrder;
    return a->sequence() < b->sequence();
}

// Ids rather than pointers, so that a hook which destroys a later component is noticed.
std::vector<HandleId> IdsInExecutionOrder(std::vector<Component*> components) {
    std::stable_sort(components.begin(), components.end(), ExecutionBefore);
    std::vector<HandleId> ids;
    ids.reserve(components.size());
    for (Component* c : components) ids.push_back(c->id());
    return ids;
}
}  // namespace

namespace detail {
GameObject* LookupObject(HandleId id) { return g_current ? g_current->LookupObject(id) : nullptr; }
Component* LookupComponent(HandleId id) { return g_current ? g_current->LookupComponent(id) : nullptr; }
HandleId IdOf(const GameObject& object) { return object.id(); }
HandleId IdOf(const Component& component) { return component.id(); }
bool ComponentAlive(HandleId id) { return LookupComponent(id) != nullptr; }
std::uint64_t NextSubscriptionId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
void ReportHandlerFailure(HandleId owner, const char* what) {
    if (Component* c = LookupComponent(owner)) {
        ReportComponentFailure(*c, "event handler", what);
    } else {
        Log::Error(std::string("Exception in event handler: ") + what);
    }
}
}  // namespace detail

void ReportComponentFailure(Component& component, const char* what, const char* message) {
    Log::Error("Exception in " + component.TypeName() + "." + what + " on '" + component.gameObject().name() +
               "': " + message);
}

Engine::Engine() {
    _previous = g_current;
    g_current = this;
    MarkMainThread();
    detail::Clock() = TimeState{};
    Input::Reset();
}

Engine::~Engine() {
    _routines.StopAll();
    // Objects that OnDestroy creates while the engine goes are destroyed in turn.
    auto roots = [this] {
        std::vector<HandleId> ids;
        for (HandleId id : _allObjects)
            if (GameObject* o = LookupObject(id); o && !o->transform().parent()) ids.push_back(id);
        return ids;
    };
    for (std::vector<HandleId> ids = roots(); !ids.empty(); ids = roots())
        for (HandleId id : ids)
            if (GameObject* o = LookupObject(id)) DestroyNow(*o);
    _systems.clear();
    _systemsByType.clear();
    g_current = _previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- lookups

GameObject* Engine::LookupObject(HandleId id) const {
    if (id.index >= _objects.size()) return nullptr;
    const ObjectSlot& slot = _objects[id.index];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

Component* Engine::LookupComponent(HandleId id) const {
    if (id.index >= _components.size()) return nullptr;
    const ComponentSlot& slot = _components[id.index];
    return slot.generation == id.generation ? slot.component : nullptr;
}

GameObject* Engine::FindObject(std::string_view name) const {
    for (HandleId id : _allObjects)
        if (GameObject* o = LookupObject(id); o && o->activeInHierarchy() && o->name() == name) return o;
    return nullptr;
}

std::size_t Engine::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(_allObjects.begin(), _allObjects.end(), [this](HandleId id) { return LookupObject(id); }));
}

// ---------------------------------------------------------------- creation

// A free slot of `slots`, reusing released ones first.
template <class Slot>
static std::uint32_t TakeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& free) {
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    std::uint32_t index = free.back();
    free.pop_back();
    return index;
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    std::uint32_t index = TakeSlot(_objects, _freeObjects);
    ObjectSlot& slot = _objects[index];
    slot.object.reset(new GameObject(*this, std::move(name)));
    GameObject& object = *slot.object;
    object._id = {index, slot.generation};
    object._sequence = _nextSequence++;
    _allObjects.push_back(object._id);
    if (parent) {
        object._transform._parent = parent;
        parent->_children.push_back(&object._transform);
        object._persistent = parent->gameObject()._persistent;
        object._activeInHierarchy = parent->gameObject().activeInHierarchy();
        object._destroying = parent->gameObject()._destroying;  // dies with a dying parent
        ++_hierarchyChanges;
    }
    return object;
}

Component& Engine::AttachComponent(GameObject& object, std::unique_ptr<Component> owned, const ComponentType& type) {
    std::uint32_t index = TakeSlot(_components, _freeComponents);
    Component& c = *owned;
    c._object = &object;
    c._type = &type;
    c._id = {index, _components[index].generation};
    c._sequence = _nextSequence++;
    c._destroying = object._destroying;
    _components[index].component = &c;
    object._components.push_back(std::move(owned));
    _allComponents.push_back(c._id);
    auto addTo = [&](HookList& list, std::uint8_t bit) {
        if (!(type.hooks & bit)) return;
        list.items.push_back({&c, c._id});
        list.unsorted = true;
    };
    addTo(_fixedUpdate, kHookFixedUpdate);
    addTo(_update, kHookUpdate);
    addTo(_lateUpdate, kHookLateUpdate);
    if (!_deferAwake && object.activeInHierarchy()) CallAwakeAndEnable(c);
    return c;
}

void Engine::EndBatch(const std::vector<Component*>& created) {
    --_deferAwake;
    for (HandleId id : IdsInExecutionOrder(created)) {
        Component* c = LookupComponent(id);
        if (c && c->gameObject().activeInHierarchy()) CallAwakeAndEnable(*c);
    }
}

void Engine::CallAwakeAndEnable(Component& c) {
    HandleId id = c._id;
    if (!c._awoken) {
        c._awoken = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
        if (!LookupComponent(id)) return;
    }
    if (c._enabled && c.gameObject().activeInHierarchy() && !c._enabledCalled) CallEnable(c);
}

void Engine::CallEnable(Component& c) {
    c._enabledCalled = true;
    if (!c._started) _pendingStart.push_back(c._id);
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Engine::CallDisable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::OnComponentEnabledChanged(Component& c) {
    if (!c._awoken || !c.gameObject().activeInHierarchy()) return;
    if (c._enabled) {
        if (!c._enabledCalled) CallEnable(c);
    } else {
        CallDisable(c);
    }
}

void Engine::CollectHierarchy(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root._transform._children) CollectHierarchy(child->gameObject(), out);
}

void Engine::OnActiveChanged(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectHierarchy(object, subtree);
    std::vector<GameObject*> changed;
    for (GameObject* o : subtree) {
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
        Component* c = LookupComponent(id);
        if (!c) continue;
        if (activated) {
            if (!_deferAwake && c->gameObject().activeInHierarchy()) CallAwakeAndEnable(*c);
        } else {
            CallDisable(*c);
            _routines.StopOwnedBy(id);
        }
    }
    for (GameObject* o : changed)
        if (LookupObject(o->_id) == o)
            for (auto& s : _systems) s->OnActivationChanged(*o);
}

// ---------------------------------------------------------------- destruction

void Engine::Destroy(GameObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    MarkDestroying(object, true);
    _destroyObjects.push_back(object._id);
}

void Engine::MarkDestroying(GameObject& object, bool underDying) {
    object._destroying = underDying || object._destroyRequested || object._destroyTold;
    for (auto& c : object._components)
        c->_destroying = object._destroying || std::find(_destroyComponents.begin(), _destroyComponents.end(),
                                                         c->_id) != _destroyComponents.end();
    for (Transform* child : object._transform._children)
        MarkDestroying(child->gameObject(), object._destroying);
}

void Engine::RefreshDestroying(GameObject& object) {
    ++_hierarchyChanges;
    Transform* p = object._transform._parent;
    const bool underDying = p && p->gameObject()._destroying;
    // The subtree below agrees with its top, so an unchanged top needs no walk.
    if ((underDying || object._destroyRequested || object._destroyTold) != object._destroying)
        MarkDestroying(object, underDying);
}

void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) return Destroy(object);
    _delayedDestroy.push_back({object._id, detail::Clock().time + delaySeconds});
}

void Engine::Destroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    _destroyComponents.push_back(component._id);
}

void Engine::ReleaseComponent(Component& c) {
    _routines.StopOwnedBy(c._id);
    ComponentSlot& slot = _components[c._id.index];
    slot.component = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    _freeComponents.push_back(c._id.index);
    _fixedUpdate.holes = _update.holes = _lateUpdate.holes = true;
}

// Hooks may still change the hierarchy: an object moved out before its own OnDestroy lives on,
// and one added to the dying hierarchy dies with it. So the hierarchy is read again after hooks
// that changed it, until everything in it has been told; nothing is freed while a live
// transform still points at it.
void Engine::DestroyNow(GameObject& root) {
    root._destroyRequested = true;
    MarkDestroying(root, true);
    std::vector<GameObject*> dying;
    CollectHierarchy(root, dying);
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
        for (auto& c : o->_components) ReleaseComponent(*c);
    for (GameObject* o : dying) {
        if (Transform* p = o->_transform._parent; p && !p->gameObject()._destroyTold)
            std::erase(p->_children, &o->_transform);
        o->_transform._parent = nullptr;
        o->_transform._children.clear();
        ObjectSlot& slot = _objects[o->_id.index];
        if (++slot.generation == 0) slot.generation = 1;
        _freeObjects.push_back(o->_id.index);
    }
    for (GameObject* o : dying) _objects[o->_id.index].object.reset();
}

// OnDisable, then OnDestroy, for the components of the objects still on their way out when
// their turn comes. Those moved out before it live on and are enabled again.
void Engine::TellDestroyed(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects)
        for (auto& s : _systems) s->OnObjectDestroying(*o);
    for (GameObject* o : objects)
        if (o->_destroying)
            for (size_t i = 0; i < o->_components.size(); ++i) CallDisable(*o->_components[i]);
    for (GameObject* o : objects) {
        if (!o->_destroying) continue;
        o->_destroyTold = true;
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            c._destroying = true;
            if (c._awoken) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    for (GameObject* o : objects) {
        if (o->_destroying) continue;
        for (size_t i = 0; i < o->_components.size(); ++i)
            if (Component& c = *o->_components[i]; c._awoken && !c._destroying) CallAwakeAndEnable(c);
    }
}

// What hangs under `root` now, and under the objects told of their end that a hook moved away.
std::vector<GameObject*> Engine::CollectDying(GameObject& root, const std::vector<GameObject*>& told) {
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

void Engine::ProcessDestroyed() {
    auto& clock = detail::Clock();
    for (auto it = _delayedDestroy.begin(); it != _delayedDestroy.end();) {
        if (clock.time >= it->at) {
            if (GameObject* o = LookupObject(it->object)) Destroy(*o);
            it = _delayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
    bool any = false;
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        any = true;
        std::vector<HandleId> components;
        components.swap(_destroyComponents);
        for (HandleId id : components) {
            Component* c = LookupComponent(id);
            if (!c) continue;
            CallDisable(*c);
            if (LookupComponent(id) && c->_awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            if (!LookupComponent(id)) continue;
            ReleaseComponent(*c);
            auto& list = c->_object->_components;
            std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
        }
        std::vector<HandleId> objects;
        objects.swap(_destroyObjects);
        for (HandleId id : objects)
            if (GameObject* o = LookupObject(id)) DestroyNow(*o);
    }
    if (any) SweepStaleIds();
}

void Engine::SweepStaleIds() {
    std::erase_if(_allComponents, [this](HandleId id) { return !LookupComponent(id); });
    std::erase_if(_allObjects, [this](HandleId id) { return !LookupObject(id); });
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform* root = object._transform.root();
    std::vector<GameObject*> subtree;
    CollectHierarchy(root->gameObject(), subtree);
    for (GameObject* o : subtree) o->_persistent = true;
}

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<std::string> sceneNames) { _buildList = std::move(sceneNames); }

int Engine::ActiveSceneBuildIndex() const {
    auto it = std::find(_buildList.begin(), _buildList.end(), _activeScene);
    return it == _buildList.end() ? -1 : static_cast<int>(it - _buildList.begin());
}

void Engine::LoadScene(std::string_view name) {
    if (_pendingScene)
        Log::Warning("Scene load of '" + *_pendingScene + "' is replaced by a load of '" + std::string(name) +
                     "' requested in the same frame");
    _pendingScene = std::string(name);
}

void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is out of range (" +
                   std::to_string(_buildList.size()) + " scenes in the build list)");
        return;
    }
    LoadScene(_buildList[static_cast<size_t>(buildIndex)]);
}

std::vector<HandleId> Engine::SceneRoots() const {
    std::vector<HandleId> roots;
    for (HandleId id : _allObjects)
        if (GameObject* o = LookupObject(id); o && !o->_persistent && !o->_transform._parent) roots.push_back(id);
    return roots;
}

void Engine::UnloadSceneObjects(const std::vector<HandleId>& roots) {
    for (HandleId id : roots)
        if (GameObject* o = LookupObject(id)) DestroyNow(*o);
    SweepStaleIds();
}

void Engine::LoadPendingScene() {
    std::string name = std::move(*_pendingScene);
    _pendingScene.reset();
    const std::vector<HandleId> oldRoots = SceneRoots();
    // The new objects are built and filled first, so that a bad file leaves the running scene as it
    // was; the old scene is gone before any new object wakes. What the old scene creates while it
    // goes is not held back with the new scene's batch.
    auto replaceOldScene = [&](const std::vector<GameObject*>&) {
        --_deferAwake;
        UnloadSceneObjects(oldRoots);
        ++_deferAwake;
        _activeScene = name;
    };
    try {
        SceneFile::Load(SceneFile::ScenePath(name))->Instantiate(*this, nullptr, replaceOldScene);
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene '") + name + "' was not loaded: " + e.what());
        auto failedListeners = _sceneLoadFailed;
        for (auto& l : failedListeners) l(name, e.what());
        return;
    }
    for (auto& s : _systems) s->OnSceneLoaded();
    auto listeners = _sceneLoaded;
    for (auto& l : listeners) GuardedCall("a scene-loaded listener of '" + name + "'", [&] { l(name); });
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    return SceneFile::InstantiatePrefab(*this, prefab, parent);
}

GameObject& Engine::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
    return SceneFile::InstantiatePrefab(*this, prefab, parent, [&](GameObject& root) {
        root.transform().SetPositionAndRotation(position, rotation);
    });
}

// ---------------------------------------------------------------- frame

void Engine::PrepareHookList(HookList& list) {
    if (list.holes) {
        std::erase_if(list.items, [this](const HookEntry& e) { return LookupComponent(e.id) != e.component; });
        list.holes = false;
    }
    if (list.unsorted) {
        std::stable_sort(list.items.begin(), list.items.end(),
                         [](const HookEntry& a, const HookEntry& b) { return ExecutionBefore(a.component, b.component); });
        list.unsorted = false;
    }
}

void Engine::RunHook(HookList& list, std::uint8_t bit) {
    PrepareHookList(list);
    const size_t count = list.items.size();  // components added now tick from the next frame
    for (size_t i = 0; i < count; ++i) {
        HookEntry e = list.items[i];
        if (LookupComponent(e.id) != e.component) continue;
        Component& c = *e.component;
        if (!c._started || !c._enabled || !c._object->_activeInHierarchy) continue;
        switch (bit) {
            case kHookFixedUpdate: Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); break;
            case kHookUpdate: Guarded(c, "Update", [&] { c.Update(); }); break;
            default: Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); break;
        }
    }
}

void Engine::RunStarts() {
    while (!_pendingStart.empty()) {
        std::vector<HandleId> batch;
        batch.swap(_pendingStart);
        std::vector<Component*> ready;
        for (HandleId id : batch)
            if (Component* c = LookupComponent(id); c && !c->_started && c->isActiveAndEnabled()) ready.push_back(c);
        std::stable_sort(ready.begin(), ready.end(), ExecutionBefore);
        ready.erase(std::unique(ready.begin(), ready.end()), ready.end());
        std::vector<HandleId> ids;
        for (Component* c : ready) ids.push_back(c->_id);
        for (HandleId id : ids) {
            Component* c = LookupComponent(id);
            if (!c || c->_started || !c->isActiveAndEnabled()) continue;
            c->_started = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

void Engine::RunFixedSteps() {
    auto& clock = detail::Clock();
    int steps = 0;
    while (clock.fixedTime + clock.fixedDeltaTime <= clock.time + 1e-7) {
        if (steps == clock.maxFixedStepsPerFrame) {
            clock.fixedTime = clock.time;  // drop the backlog rather than spiral
            break;
        }
        clock.fixedTime += clock.fixedDeltaTime;
        ++clock.fixedStepCount;
        clock.inFixedStep = true;
        RunHook(_fixedUpdate, kHookFixedUpdate);
        for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->FixedStep(clock.fixedDeltaTime);
        _routines.ResumeFixedStep();
        clock.inFixedStep = false;
        ++steps;
    }
}

void Engine::Step(float dt) {
    auto& clock = detail::Clock();
    ++clock.frameCount;
    clock.unscaledDeltaTime = dt;
    clock.unscaledTime += dt;
    clock.deltaTime = dt * clock.timeScale;
    clock.time += clock.deltaTime;

    Log::DrainQueue();
    MainThread::Drain();
    if (_pendingScene) LoadPendingScene();
    RunStarts();
    RunFixedSteps();
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->BeginFrame();
    Input::BeginFrame();
    RunHook(_update, kHookUpdate);
    _routines.ResumeFrame();
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->AfterUpdate(clock.deltaTime);
    RunHook(_lateUpdate, kHookLateUpdate);
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->LateFrame(clock.deltaTime);
    ProcessDestroyed();
}

// ---------------------------------------------------------------- application

RoutineHandle Engine::RunTask(Routine routine, std::string label) {
    return _routines.Start(std::move(routine), {}, std::move(label));
}

void Engine::ForEachComponent(const std::function<void(Component&)>& visit) {
    std::vector<HandleId> ids = _allComponents;
    for (HandleId id : ids)
        if (Component* c = LookupComponent(id); c && c->_awoken) visit(*c);
}

void Engine::NotifyQuit() {
    ForEachComponent([](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachComponent(
        [paused](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

}  // namespace engine
