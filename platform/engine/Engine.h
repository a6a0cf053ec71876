// The world: owns every object and runs the frame. One engine is current at a
// time (the game's, or a test's), reachable through Current() from code that
// has no object of its own; components reach theirs through engine().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ContentCache.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LifeCycle.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SlotMap.h"
#include "platform/engine/Time.h"

namespace engine {

struct Prefab;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of `dt` seconds of real time.
    void Step(float dt);

    // Objects.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; the caller's code goes on.
    void Destroy(GameObject& object) { _life.Destroy(object); }
    void Destroy(GameObject& object, float delaySeconds) { _life.Destroy(object, delaySeconds); }
    void Destroy(Component& component) { _life.Destroy(component); }
    void DontDestroyOnLoad(GameObject& object);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);

    // Scene-wide searches in creation order; active objects only unless asked.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    GameObject* FindObject(std::string_view name) const;
    std::size_t ObjectCount() const;

    // Scenes: requested now, done at the start of the next frame.
    void SetBuildList(std::vector<std::string> sceneNames) { _scenes.SetBuildList(std::move(sceneNames)); }
    const std::vector<std::string>& BuildList() const { return _scenes.BuildList(); }
    void LoadScene(std::string_view name) { _scenes.Request(name); }
    void LoadScene(int buildIndex) { _scenes.Request(buildIndex); }
    const std::string& ActiveSceneName() const { return _scenes.ActiveName(); }
    int ActiveSceneBuildIndex() const { return _scenes.ActiveBuildIndex(); }
    bool SceneLoadPending() const { return _scenes.Pending(); }
    // Called once per finished load with the scene's name.
    void OnSceneLoaded(std::function<void(const std::string&)> listener) { _scenes.OnLoaded(std::move(listener)); }
    // Called once per failed load with the scene's name and what went wrong; the running scene stays.
    void OnSceneLoadFailed(SceneLoader::FailedListener listener) { _scenes.OnFailed(std::move(listener)); }

    // Routines and run-long tasks (tasks have no owner; stop them by handle).
    RoutineScheduler& Routines() { return _routines; }
    RoutineHandle RunTask(Routine routine, std::string label = "task");
    void StopTask(RoutineHandle handle) { _routines.Stop(handle); }

    // Application.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // Runs OnApplicationQuit on every component; the app calls it once before closing.
    void NotifyQuit();
    void SetApplicationPaused(bool paused);

    // The templates and settings assets this engine has read.
    ContentCache& LoadedContent() { return _loaded; }

    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;
    // The running engine's service of type T, or null (no engine, or not created yet).
    template <class T>
    static T* FindCurrentSystem() {
        Engine* engine = TryCurrent();
        return engine ? engine->FindSystem<T>() : nullptr;
    }

    // Runs `call` for `component`, logging what escapes with the component's and object's names.
    template <class F>
    static bool Guarded(Component& component, const char* what, F&& call);

    // Internal: used by GameObject, Component and the scene file.
    Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component, const ComponentType& type);
    void OnActiveChanged(GameObject& object) { _life.OnActiveChanged(object); }
    // After `object` changed parent: it and its subtree are on their way out exactly when they
    // were destroyed themselves or now hang under an object that is.
    void RefreshDestroying(GameObject& object) { _life.RefreshDestroying(object); }
    void OnComponentEnabledChanged(Component& component) { _life.OnEnabledChanged(component); }
    GameObject* LookupObject(HandleId id) const { return _objects.Find(id); }
    Component* LookupComponent(HandleId id) const { return _components.Find(id); }
    // A loader creates a batch of objects with Awake held back, fills their
    // fields, then wakes them all in execution order.
    void BeginBatch() { _life.BeginBatch(); }
    void EndBatch(const std::vector<Component*>& created) { _life.EndBatch(created); }

private:
    friend class LifeCycle;
    friend class SceneLoader;

    void AdvanceClock(float dt);
    std::vector<HandleId> SceneRoots() const;
    // Destroys `roots` and their children at once, as a scene does when it goes.
    void DestroyNow(const std::vector<HandleId>& roots);
    void RunFixedSteps();
    template <class F>
    void ForEachSystem(F&& visit) {
        for (size_t i = 0; i < _systems.size(); ++i) visit(*_systems[i]);  // a phase may create a system
    }
    // Drops the creation-order ids of what has been destroyed.
    void SweepStaleIds();
    void ForEachComponent(const std::function<void(Component&)>& visit);

    ContentCache _loaded;  // first, so that it outlives everything that reads from it
    const std::uint32_t _world;  // stamped into every handle this engine hands out
    SlotMap<GameObject> _objects{_world};
    SlotMap<Component, Component*> _components{_world};  // the objects own their components
    std::vector<HandleId> _allComponents;  // creation order; stale ids are swept after destruction
    std::vector<HandleId> _allObjects;     // creation order
    std::uint64_t _nextSequence = 1;

    RoutineScheduler _routines{_world};
    LifeCycle _life{*this};
    SceneLoader _scenes;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::unordered_map<std::type_index, EngineSystem*> _systemsByType;

    bool _quitRequested = false;
    Engine* _previous = nullptr;
};

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (HandleId id : _allComponents) {
        Component* c = LookupComponent(id);
        if (!c) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (HandleId id : _allComponents) {
        Component* c = LookupComponent(id);
        if (!c) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
T& Engine::System() {
    if (auto* s = FindSystem<T>()) return *s;
    auto system = std::make_unique<T>();
    T& ref = *system;
    _systemsByType[std::type_index(typeid(T))] = system.get();
    _systems.push_back(std::move(system));
    return ref;
}

template <class T>
T* Engine::FindSystem() const {
    auto it = _systemsByType.find(std::type_index(typeid(T)));
    return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
}

void ReportComponentFailure(Component& component, const char* what, const char* message);

template <class F>
bool Engine::Guarded(Component& component, const char* what, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        ReportComponentFailure(component, what, e.what());
    } catch (...) {
        ReportComponentFailure(component, what, "unknown exception");
    }
    return false;
}

}  // namespace engine
