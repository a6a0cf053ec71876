// The world: owns every object, runs the frame, loads scenes. One engine is
// current at a time (the game's, or a test's), reachable through Current().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ContentCache.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace engine {

struct Prefab;
class SceneFile;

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
    void Destroy(GameObject& object);
    void Destroy(GameObject& object, float delaySeconds);
    void Destroy(Component& component);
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
    void SetBuildList(std::vector<std::string> sceneNames);
    const std::vector<std::string>& BuildList() const { return _buildList; }
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    const std::string& ActiveSceneName() const { return _activeScene; }
    int ActiveSceneBuildIndex() const;
    bool SceneLoadPending() const { return _pendingScene.has_value(); }
    // Called once per finished load with the scene's name.
    void OnSceneLoaded(std::function<void(const std::string&)> listener) { _sceneLoaded.push_back(std::move(listener)); }
    // Called once per failed load with the scene's name and what went wrong; the running scene stays.
    using SceneLoadFailedListener = std::function<void(const std::string& scene, const std::string& error)>;
    void OnSceneLoadFailed(SceneLoadFailedListener listener) {
        _sceneLoadFailed.push_back(std::move(listener));
    }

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

    // Internal: used by GameObject and Component.
    Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component, const ComponentType& type);
    void OnActiveChanged(GameObject& object);
    // After `object` changed parent: it and its subtree are on their way out exactly when they
    // were destroyed themselves or now hang under an object that is.
    void RefreshDestroying(GameObject& object);
    void OnComponentEnabledChanged(Component& component);
    GameObject* LookupObject(HandleId id) const;
    Component* LookupComponent(HandleId id) const;
    // A loader creates a batch of objects with Awake held back, fills their
    // fields, then wakes them all in execution order.
    void BeginBatch() { ++_deferAwake; }
    void EndBatch(const std::vector<Component*>& created);

private:
    struct ObjectSlot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct ComponentSlot {
        Component* component = nullptr;
        std::uint32_t generation = 1;
    };
    struct HookEntry {
        Component* component;
        HandleId id;
    };
    struct HookList {
        std::vector<HookEntry> items;
        bool unsorted = false;
        bool holes = false;
    };
    struct DelayedDestroy {
        HandleId object;
        double at;
    };

    void LoadPendingScene();
    std::vector<HandleId> SceneRoots() const;
    void UnloadSceneObjects(const std::vector<HandleId>& roots);
    void RunStarts();
    void RunFixedSteps();
    void RunHook(HookList& list, std::uint8_t bit);
    void PrepareHookList(HookList& list);
    void ProcessDestroyed();
    // Drops the creation-order ids of what has been destroyed.
    void SweepStaleIds();
    void DestroyNow(GameObject& object);
    void TellDestroyed(const std::vector<GameObject*>& objects);
    std::vector<GameObject*> CollectDying(GameObject& root, const std::vector<GameObject*>& told);
    void MarkDestroying(GameObject& object, bool underDying);
    void ReleaseComponent(Component& component);
    void CallAwakeAndEnable(Component& c);
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void ForEachComponent(const std::function<void(Component&)>& visit);
    void CollectHierarchy(GameObject& root, std::vector<GameObject*>& out);

    ContentCache _loaded;  // first, so that it outlives everything that reads from it
    std::vector<ObjectSlot> _objects;
    std::vector<std::uint32_t> _freeObjects;
    std::vector<ComponentSlot> _components;
    std::vector<std::uint32_t> _freeComponents;
    std::vector<HandleId> _allComponents;  // creation order; stale ids are swept after destruction
    std::vector<HandleId> _allObjects;     // creation order
    int _deferAwake = 0;
    std::uint64_t _nextSequence = 1;
    std::uint64_t _hierarchyChanges = 0;  // parents set, to tell whether hooks moved anything

    HookList _fixedUpdate, _update, _lateUpdate;
    std::vector<HandleId> _pendingStart;
    std::vector<HandleId> _destroyObjects;
    std::vector<HandleId> _destroyComponents;
    std::vector<DelayedDestroy> _delayedDestroy;

    RoutineScheduler _routines;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::unordered_map<std::type_index, EngineSystem*> _systemsByType;

    std::vector<std::string> _buildList;
    std::string _activeScene;
    std::optional<std::string> _pendingScene;
    std::vector<std::function<void(const std::string&)>> _sceneLoaded;
    std::vector<SceneLoadFailedListener> _sceneLoadFailed;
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
