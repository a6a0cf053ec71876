/*
 * Owns the objects of one world and drives them through a frame in a fixed order of phases.
 * Objects and components live in slot maps and are referred to by id; the creation-order lists may
 * hold stale ids until a sweep, so walks over them look each id up first. Creation links an object
 * or component fully before the life cycle hears of it. Handles resolve through whichever engine
 * is current, which the constructor sets and the destructor puts back.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneFile.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Raised before use, so the first engine gets world 1 and each later one a different number.
std::uint32_t g_lastWorld = 0;
}  // namespace

namespace detail {
GameObject* LookupObject(HandleId id) { return g_current ? g_current->LookupObject(id) : nullptr; }
Component* LookupComponent(HandleId id) { return g_current ? g_current->LookupComponent(id) : nullptr; }
HandleId IdOf(const GameObject& object) { return object.id(); }
HandleId IdOf(const Component& component) { return component.id(); }
bool ComponentAlive(HandleId id) { return LookupComponent(id) != nullptr; }
std::uint64_t NextSubscriptionId() {
    // Atomic, so callers on several threads get distinct ids; counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
void ReportHandlerFailure(HandleId owner, const char* what) {
    // The owner may have been destroyed by now; the failure is then logged without a component or
    // object name.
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

Engine::Engine() : _world(++g_lastWorld) {
    // Engines can nest: the one that was current returns when this one goes, so they must be
    // destroyed in reverse order of creation.
    _previous = g_current;
    g_current = this;
    MarkMainThread();
    // The clock is reached without an engine, so a new engine resets it rather than going on from
    // the last one's time.
    detail::Clock() = TimeState{};
    Input::Reset();
}

Engine::~Engine() {
    _routines.StopAll();
    // Objects that OnDestroy creates while the engine goes are destroyed in turn.
    auto roots = [this] {
        // Ids rather than pointers, because destroying one root can take others in the list with
        // it. Persistent objects are included here, unlike in SceneRoots.
        std::vector<HandleId> ids;
        for (HandleId id : _allObjects)
            if (GameObject* o = LookupObject(id); o && !o->transform().parent()) ids.push_back(id);
        return ids;
    };
    for (std::vector<HandleId> ids = roots(); !ids.empty(); ids = roots()) DestroyNow(ids);
    // Systems go after the objects, so OnDestroy code can still find them, and this engine stays
    // current until both are gone.
    _systems.clear();
    _systemsByType.clear();
    g_current = _previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject* Engine::FindObject(std::string_view name) const {
    // The oldest active object with the name wins; inactive ones are passed over.
    for (HandleId id : _allObjects)
        if (GameObject* o = LookupObject(id); o && o->activeInHierarchy() && o->name() == name) return o;
    return nullptr;
}

std::size_t Engine::ObjectCount() const {
    // Counts inactive and persistent objects too, but not ids whose object is already gone.
    return static_cast<std::size_t>(
        std::count_if(_allObjects.begin(), _allObjects.end(), [this](HandleId id) { return LookupObject(id); }));
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    // Taken before the pointer moves into the slot map, which owns the object from then on and
    // supplies its id.
    GameObject& object = *owned;
    object._id = _objects.Insert(std::move(owned));
    // Objects and components draw from one counter, so their sequence numbers give a common
    // creation order.
    object._sequence = _nextSequence++;
    _allObjects.push_back(object._id);
    if (parent) {
        object._transform._parent = parent;
        parent->_children.push_back(&object._transform);
        // The child takes over its parent's state, so one made under a persistent parent also
        // survives scene changes.
        object._persistent = parent->gameObject()._persistent;
        object._activeInHierarchy = parent->gameObject().activeInHierarchy();
        object._destroying = parent->gameObject()._destroying;  // dies with a dying parent
        _life.NoteParentSet();
    }
    return object;
}

Component& Engine::AttachComponent(GameObject& object, std::unique_ptr<Component> owned, const ComponentType& type) {
    Component& c = *owned;
    c._object = &object;
    c._type = &type;
    // Only a bare pointer goes in the slot map; the object's own list takes ownership below.
    c._id = _components.Insert(&c);
    c._sequence = _nextSequence++;
    c._destroying = object._destroying;
    object._components.push_back(std::move(owned));
    _allComponents.push_back(c._id);
    // Comes last, when the component can already be found by id, through its object and in the
    // creation-order list.
    _life.Attach(c);
    return c;
}

void Engine::DestroyNow(const std::vector<HandleId>& roots) {
    for (HandleId id : roots)
        if (GameObject* o = LookupObject(id)) _life.DestroyNow(*o);
    SweepStaleIds();
}

void Engine::SweepStaleIds() {
    // Must follow destruction: an id counts as stale once its lookup gives null.
    std::erase_if(_allComponents, [this](HandleId id) { return !LookupComponent(id); });
    std::erase_if(_allObjects, [this](HandleId id) { return !LookupObject(id); });
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Starts from the root of the tree, so marking a child also keeps its parent and siblings.
    for (GameObject* o : HierarchyOf(object._transform.root()->gameObject())) o->_persistent = true;
}

std::vector<HandleId> Engine::SceneRoots() const {
    std::vector<HandleId> roots;
    // Leaves out persistent roots, and so their trees, when a scene's objects are collected.
    for (HandleId id : _allObjects)
        if (GameObject* o = LookupObject(id); o && !o->_persistent && !o->_transform._parent) roots.push_back(id);
    return roots;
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

void Engine::RunFixedSteps() {
    auto& clock = detail::Clock();
    int steps = 0;
    // Catches up in whole steps: with a step of 0.02, fixedTime 0 and time 0.05, two steps run and
    // 0.01 waits for the next frame. The small margin stops rounding from putting off a step that
    // is just due.
    while (clock.fixedTime + clock.fixedDeltaTime <= clock.time + 1e-7) {
        if (steps == clock.maxFixedStepsPerFrame) {
            clock.fixedTime = clock.time;  // drop the backlog rather than spiral
            break;
        }
        clock.fixedTime += clock.fixedDeltaTime;
        ++clock.fixedStepCount;
        clock.inFixedStep = true;
        _life.RunHook(_life.fixedUpdate);
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(clock.fixedDeltaTime); });
        _routines.ResumeFixedStep();
        clock.inFixedStep = false;
        ++steps;
    }
}

void Engine::AdvanceClock(float dt) {
    auto& clock = detail::Clock();
    ++clock.frameCount;
    clock.unscaledDeltaTime = dt;
    clock.unscaledTime += dt;
    // Only the scaled time slows: dt 0.02 at timeScale 0.5 adds 0.01 to time and 0.02 to
    // unscaledTime. At timeScale 0 time stands still, so no new fixed steps fall due.
    clock.deltaTime = dt * clock.timeScale;
    clock.time += clock.deltaTime;
}

// The frame order the game and the kit rely on.
void Engine::Step(float dt) {
    // A reference, so the deltaTime passed to the systems below is the one AdvanceClock has just
    // set.
    const auto& clock = detail::Clock();
    AdvanceClock(dt);
    Log::DrainQueue();
    MainThread::Drain();

    // Loading comes before the starts and updates, so a scene loaded here takes part in this same
    // frame.
    _scenes.LoadPending(*this);
    _life.RunStarts();
    RunFixedSteps();
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });  // input
    Input::BeginFrame();
    _life.RunHook(_life.update);
    _routines.ResumeFrame();
    ForEachSystem([&](EngineSystem& s) { s.AfterUpdate(clock.deltaTime); });
    _life.RunHook(_life.lateUpdate);
    ForEachSystem([&](EngineSystem& s) { s.LateFrame(clock.deltaTime); });  // tweens, animation
    // Kept for last, so what was marked for destruction during the frame stays in place through
    // the phases above.
    _life.ProcessDestroyed();
}

// ---------------------------------------------------------------- application

RoutineHandle Engine::RunTask(Routine routine, std::string label) {
    return _routines.Start(std::move(routine), {}, std::move(label));
}

void Engine::ForEachComponent(const std::function<void(Component&)>& visit) {
    // Works on a copy, because a visit may create components and grow the list. Those new ones are
    // not visited, and ones destroyed on the way fail the lookup.
    std::vector<HandleId> ids = _allComponents;
    for (HandleId id : ids)
        if (Component* c = LookupComponent(id); c && c->HasAwoken()) visit(*c);
}

void Engine::NotifyQuit() {
    // Each call is guarded on its own, so an exception in one component is logged and the rest
    // still hear of the quit.
    ForEachComponent([](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachComponent(
        [paused](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

}  // namespace engine
