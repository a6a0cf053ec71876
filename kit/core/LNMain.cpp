/*
 * Runs the root module: it places the pop-ups, reads the saved no-ads flag and starts itself from
 * OnStart. InitializeModule works out how many days have passed since the first and the last
 * opening, from dates kept in Prefs as invariant text, then has the services add the game's
 * defaults.
 */
#include "kit/core/LNMain.h"

#include <chrono>

#include "kit/core/DateParser.h"
#include "kit/core/ILNInternetConnection.h"
#include "kit/core/ILNModuleServices.h"
#include "kit/core/LumenoSDK.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/storage/Prefs.h"

namespace Lumeno::Core {

namespace {
// Whole days, the fraction cut off toward zero.
int WholeDays(LocalDateTime from, LocalDateTime to) {
    // 23 hours across midnight count as 0 days, and a clock set back by 36 hours gives -1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(to - from).count());
}
}  // namespace

ILNModuleParent& RootModule() {
    return LNMain::Instance();
}

void LNMain::DeclareFields(engine::Fields<LNMain>& f) {
    f("DebugConsoleBuilder", &LNMain::DebugConsoleBuilder);
    f("NoInternetPopup", &LNMain::NoInternetPopup);
    f("UpdateVersionPopup", &LNMain::UpdateVersionPopup);
}

// The copies wake inside this step, so their remote defaults are registered before the root starts.
void LNMain::InitializeCallbacks() {
    InitWithoutTimer();
    if (DebugConsoleBuilder.empty()) LogWarning("No debug console is set; the run goes without it");
    PutIntoScene(DebugConsoleBuilder);
    // Only this pop-up is remembered, because HasInternetConnection asks it later.
    _noInternetPopup = PutIntoScene(NoInternetPopup);
    PutIntoScene(UpdateVersionPopup);
}

engine::GameObject* LNMain::PutIntoScene(const PopupReference& popup) {
    // An object already in the scene is used as it is, so no second copy appears beside it.
    if (engine::GameObject* placed = popup.SceneObject.Get()) return placed;
    if (popup.Template.empty()) return nullptr;
    return &engine().Instantiate(popup.Template, &transform());
}

bool LNMain::HasInternetConnection() const {
    const engine::GameObject* popup = _noInternetPopup.Get();
    const auto* connection = popup ? popup->GetComponent<ILNInternetConnection>() : nullptr;
    // A missing pop-up, or one without the connection component, counts as connected.
    return connection ? connection->IsConnectedToInternet() : true;
}

void LNMain::OnAwake() {
    TotalModules = ChildrenToInitialize();
    // Only the key's presence counts, not the number stored under it.
    _noAds = engine::Prefs::HasKey(PREF_NO_ADS);
}

void LNMain::OnStart() {
    LNModuleParent::OnStart();
    Initialize();
}

void LNMain::InitializeModule() {
    const LocalDateTime now = DateFormat::Now();
    const std::string nowText = DateFormat::Invariant(now);
    // Both dates start as now, so a first connection reports 0 days for each.
    LocalDateTime first = now;
    LocalDateTime last = now;
    if (!engine::Prefs::HasKey(PREF_DATE_FIRST_CO)) {
        _firstConnection = true;
        engine::Prefs::SetString(PREF_DATE_FIRST_CO, nowText);
        Log("First connection on " + nowText);
    } else {
        _firstConnection = false;
        first = DateParser::ConvertInvariant(engine::Prefs::GetString(PREF_DATE_FIRST_CO));
        last = DateParser::ConvertInvariant(engine::Prefs::GetString(PREF_DATE_LAST_CO));
    }
    _daysSinceFirstConnection = WholeDays(first, now);
    _daysSinceLastConnection = WholeDays(last, now);
    // Must come after the old date is read above; written earlier, it would make the days since
    // the last connection 0 in every run.
    engine::Prefs::SetString(PREF_DATE_LAST_CO, nowText);
    Log("Days since the first connection: " + std::to_string(_daysSinceFirstConnection) +
        ", since the last one: " + std::to_string(_daysSinceLastConnection));
    ModuleServices().InitializeDefaultValues();
}

void LNMain::RemoveAds() {
    Log("Ads removed");
    LumenoSDK::OnRemovingAds().Raise();
    engine::Prefs::SetInt(PREF_NO_ADS, 1);
    // The saved key is read only in OnAwake, so without this line IsNoAd() would stay false for
    // the rest of the run.
    _noAds = true;
}

REGISTER_COMPONENT(LNMain);

}  // namespace Lumeno::Core
