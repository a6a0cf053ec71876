// The kit's services behind the module framework: remote configuration holds
// the switches and the game's defaults, analytics takes the events.
#include "kit/core/ILNModuleServices.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNRemoteConfigManager.h"

namespace Lumeno::RemoteConfig {

namespace {

class KitModuleServices final : public Core::ILNModuleServices {
public:
    void AddDefaultValue(std::string_view key, int value) override {
        LNRemoteConfig::AddDefaultValue(key, value);
    }
    bool GetBooleanValue(std::string_view key) override { return LNRemoteConfig::GetBooleanValue(key); }
    void InitializeDefaultValues() override { LNRemoteConfigManager::Instance().InitializeDefaultValues(); }
    void NewDesignEvent(std::initializer_list<std::string_view> idParts, Core::EventFields fields,
                        float value) override {
        Analytics::LNAnalytics::NewDesignEvent(Analytics::LNAnalytics::CreateEventId(idParts),
                                               std::move(fields), value);
    }
};

[[maybe_unused]] const bool kProvided =
    (Core::ProvideModuleServices(std::make_unique<KitModuleServices>()), true);

}  // namespace

}  // namespace Lumeno::RemoteConfig
