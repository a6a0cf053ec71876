// The life cycle of one kit module: registration on creation, the remote on/off
// switch, the start, the watchdog, the completion, its log lines and the start
// and completion analytics events. N is the module's event hub.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kit/core/DateFormat.h"
#include "kit/core/ILNModule.h"
#include "kit/core/ILNModuleServices.h"
#include "kit/core/LNIdentity.h"
#include "kit/core/LNSingleton.h"
#include "kit/core/ModuleCallbacks.h"
#include "kit/core/ModuleLogger.h"
#include "kit/core/ValueText.h"
#include "platform/device/Culture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace Lumeno::Core {

enum class ModuleState {
    Created,    // registered with its parent
    Started,    // Initialize ran; the watchdog runs when the module has one
    Succeeded,  // completed with success
    Failed,     // completed with failure; a later completion may still succeed
    Cleared,    // switched off: out of the tree, hub emptied
};

template <class T, class N>
class LNModuleTemplate : public LNSingleton<T>, public ILNModule {
    static_assert(std::is_base_of_v<ModuleCallbacks, N>, "a module's hub derives from ModuleCallbacks");

public:
    static constexpr const char* EVENT_INITIALISATION_START = "InitialisationStart";
    static constexpr const char* EVENT_INITIALISATION_COMPLETE = "InitialisationComplete";
    // The module is named in the event id, not in a field of its own.
    static constexpr const char* EVENT_PARAM_MODULE = "module";
    static constexpr const char* EVENT_PARAM_VERSION = "version";
    static constexpr const char* EVENT_PARAM_SUCCESS = "success";
    static constexpr const char* EVENT_PARAM_INIT_TIME = "initTime";

    N& Callbacks() { return *_callbacks; }
    ModuleState State() const { return _state; }

    void Initialize();

    bool IsInitialized() const override { return _state == ModuleState::Succeeded; }
    float TimeForInitialization() const override { return _totalInitTime; }
    bool MustBeInitialized() const override { return ModuleServices().GetBooleanValue(RemoteConfigKey()); }
    // Takes the module out of the start: undoes its subscriptions, empties its hub.
    virtual void Clear();

    void Log(std::string_view message) const {
        if (ModuleLogger::Writes(engine::LogLevel::Info)) ModuleLogger::Log(ModuleName(), message, LogColor());
    }
    void LogWarning(std::string_view message) const { ModuleLogger::LogWarning(ModuleName(), message); }
    void LogError(std::string_view message) const { ModuleLogger::LogError(ModuleName(), message); }

    // The creation step and the first-frame step; modules extend them through OnAwake and OnStart.
    void Awake() final;
    void Start() final;

protected:
    virtual void OnAwake() = 0;
    // Subscribes to whatever starts or feeds the module and registers its remote defaults.
    virtual void InitializeCallbacks() = 0;
    virtual engine::Color LogColor() const = 0;
    virtual void OnStart() = 0;
    // The module's own start work; it ends, at once or later, with InitializationComplete.
    virtual void InitializeModule() = 0;
    // The remote-configuration key of the module's on/off switch.
    virtual std::string RemoteConfigKey() const = 0;
    // Undoes what InitializeCallbacks subscribed.
    virtual void ClearInitialization() = 0;

    void InitializationComplete(bool success);
    // For modules whose start waits for the user or another module: no watchdog.
    void InitWithoutTimer() { _useCheckInit = false; }
    void SetMaxInitTime(float time) { _maxInitTime = time; }

private:
    static constexpr float kCheckStep = 0.2f;

    engine::Routine CheckInitialization();
    void StopWatchdog();

    ModuleState _state = ModuleState::Created;
    float _timer = 0.0f;
    float _totalInitTime = 0.0f;
    std::unique_ptr<N> _callbacks = std::make_unique<N>();
    engine::RoutineHandle _checkInitialization;
    bool _useCheckInit = true;
    float _maxInitTime = 5.0f;
};

template <class T, class N>
void LNModuleTemplate<T, N>::Awake() {
    engine::Engine& world = this->engine();
    auto live = world.FindObjectsOfType<T>();
    std::erase_if(live, [](const T* module) { return module->IsDestroying(); });
    if (live.size() >= 2 && static_cast<const LNModuleTemplate*>(live.front()) != this) {
        Log("Another instance is already running; this one is destroyed");
        world.Destroy(this->gameObject());
        return;
    }
    world.DontDestroyOnLoad(this->gameObject());
    InitializeCallbacks();
    ModuleServices().AddDefaultValue(RemoteConfigKey(), 1);
    OnAwake();
}

template <class T, class N>
void LNModuleTemplate<T, N>::Start() {
    if (this->IsDestroying()) return;
    Log("Module version " + ModuleVersion());
    OnStart();
}

template <class T, class N>
void LNModuleTemplate<T, N>::Initialize() {
    if (!MustBeInitialized()) {
        LogWarning("Switched off by remote configuration");
        Clear();
        return;
    }
    if (IsInitialized()) {
        LogWarning("Already initialized");
        return;
    }
    Log("Initialization started");
    _state = ModuleState::Started;
    _timer = engine::Time::time();
    StopWatchdog();  // a module started again after a failure runs one watchdog, not two
    if (_useCheckInit) _checkInitialization = this->StartRoutine(CheckInitialization());
    InitializeModule();
    _callbacks->Initialization.Raise();
    ModuleServices().NewDesignEvent({EVENT_INITIALISATION_START, ModuleName()},
                                    {{EVENT_PARAM_VERSION, ModuleVersion()}}, 0.0f);
}

template <class T, class N>
void LNModuleTemplate<T, N>::InitializationComplete(bool success) {
    if (IsInitialized()) {
        LogWarning("Already initialized; this completion is ignored");
        return;
    }
    _totalInitTime = engine::Time::time() - _timer;
    StopWatchdog();
    const std::string seconds = FloatText(_totalInitTime, engine::Culture::Device());
    if (success) {
        Log("Initialized in " + seconds + " s");
    } else {
        LogError("Initialization failed after " + seconds + " s");
    }
    _state = success ? ModuleState::Succeeded : ModuleState::Failed;
    _callbacks->OnInitialized.Raise(success);
    const std::string uniqueId =
        LNIdentity::CreateUniqueId({DateFormat::ForCulture(DateFormat::Now(), engine::Culture::Device()),
                                    ModuleName(), ModuleVersion(), BoolText(success), seconds});
    ModuleServices().NewDesignEvent({EVENT_INITIALISATION_COMPLETE, ModuleName(), uniqueId},
                                    {{EVENT_PARAM_VERSION, ModuleVersion()},
                                     {EVENT_PARAM_SUCCESS, success},
                                     {EVENT_PARAM_INIT_TIME, _totalInitTime}},
                                    0.0f);
}

template <class T, class N>
void LNModuleTemplate<T, N>::Clear() {
    ClearInitialization();
    _callbacks->Clear();
    _state = ModuleState::Cleared;
}

// Single-precision sums, as the limits count on: 3 s end after 15 polls, 5 s after 26.
template <class T, class N>
engine::Routine LNModuleTemplate<T, N>::CheckInitialization() {
    float counter = 0.0f;
    const float limit = _maxInitTime;
    while (!(counter > limit || IsInitialized())) {
        co_await engine::WaitSeconds(kCheckStep);
        counter += kCheckStep;
    }
    InitializationComplete(IsInitialized());
}

template <class T, class N>
void LNModuleTemplate<T, N>::StopWatchdog() {
    if (!_checkInitialization) return;
    this->StopRoutine(_checkInitialization);
    _checkInitialization = {};
}

}  // namespace Lumeno::Core
