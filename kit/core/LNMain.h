// The kit root: the one module that starts by itself, at its first frame; its
// start sets off the chain in which every other kit service starts. It keeps
// whether ads are removed and when the application was first and last opened,
// and on creation it puts the kit's three pop-ups into the scene.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleParent.h"
#include "kit/core/ModuleCallbacks.h"
#include "kit/core/PopupReference.h"

namespace Lumeno::Core {

class LNMain final : public LNModuleParent<LNMain, ModuleCallbacks> {
public:
    static constexpr int ExecutionOrder = -40;
    static constexpr std::string_view MODULE_NAME = "Lumeno";
    static constexpr std::string_view RC_LUMENO_ENABLED = "LumenoEnabled";
    static constexpr std::string_view PREF_NO_ADS = "noAds";
    static constexpr std::string_view PREF_DATE_FIRST_CO = "dateFirstCo";
    static constexpr std::string_view PREF_DATE_LAST_CO = "dateLastCo";

    // Managers registered when the root was created; start progress is 1 - ChildrenToInitialize /
    // TotalModules.
    float TotalModules = 0.0f;
    // Any of them may be empty; the debug console's absence is warned about.
    PopupReference DebugConsoleBuilder;
    PopupReference NoInternetPopup;
    PopupReference UpdateVersionPopup;

    static void DeclareFields(engine::Fields<LNMain>& f);

    // For good: the flag is saved and every later run reads it.
    void RemoveAds();
    bool IsNoAd() const { return _noAds; }
    bool IsFirstConnection() const { return _firstConnection; }
    int DaysSinceFirstConnection() const { return _daysSinceFirstConnection; }
    int DaysSinceLastConnection() const { return _daysSinceLastConnection; }
    // The live no-internet pop-up's latest check; connected when the scene has none.
    bool HasInternetConnection() const;

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    // Replaces the manager's step: the root does not register with itself.
    void OnAwake() override;
    void InitializeCallbacks() override;
    engine::Color LogColor() const override { return engine::Color::Black(); }
    void OnStart() override;
    void InitializeModule() override;
    std::string RemoteConfigKey() const override { return std::string(RC_LUMENO_ENABLED); }
    void ClearInitialization() override { TotalModules = 0.0f; }

private:
    // The pop-up's object: the scene's own, or a copy of the template under the root.
    engine::GameObject* PutIntoScene(const PopupReference& popup);

    engine::Handle<engine::GameObject> _noInternetPopup;
    bool _noAds = false;
    bool _firstConnection = false;
    int _daysSinceFirstConnection = 0;
    int _daysSinceLastConnection = 0;
};

}  // namespace Lumeno::Core
