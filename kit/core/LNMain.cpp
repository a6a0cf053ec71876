#include "kit/core/LNMain.h"

#include <chrono>

#include "kit/core/DateParser.h"
#include "kit/core/ILNModuleServices.h"
#include "kit/core/LumenoSDK.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/storage/Prefs.h"

namespace Lumeno::Core {

namespace {
// Whole days, the fraction cut off toward zero.
int WholeDays(LocalDateTime from, LocalDateTime to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(to - from).count());
}
}  // namespace

ILNModuleParent& RootModule() {
    return LNMain::Instance();
}

void LNMain::OnAwake() {
    TotalModules = ChildrenToInitialize();
    _noAds = engine::Prefs::HasKey(PREF_NO_ADS);
}

void LNMain::OnStart() {
    LNModuleParent::OnStart();
    Initialize();
}

void LNMain::InitializeModule() {
    const LocalDateTime now = DateFormat::Now();
    const std::string nowText = DateFormat::Invariant(now);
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
    engine::Prefs::SetString(PREF_DATE_LAST_CO, nowText);
    Log("Days since the first connection: " + std::to_string(_daysSinceFirstConnection) +
        ", since the last one: " + std::to_string(_daysSinceLastConnection));
    ModuleServices().InitializeDefaultValues();
}

void LNMain::RemoveAds() {
    Log("Ads removed");
    LumenoSDK::OnRemovingAds().Raise();
    engine::Prefs::SetInt(PREF_NO_ADS, 1);
    _noAds = true;
}

REGISTER_COMPONENT(LNMain);

}  // namespace Lumeno::Core
