#include "kit/services/LNAPIManager.h"

#include <chrono>

#include "kit/core/LNDebugSettings.h"
#include "kit/core/LNIdentity.h"
#include "kit/core/LNMainSettings.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/SecureAddress.h"
#include "kit/services/TrackingRequest.h"
#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Analytics {

namespace {

std::int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

engine::Color LNAPIManager::LogColor() const {
    return Core::LNDebugSettings::settings().API;
}

std::map<std::string, std::string> LNAPIManager::GetUserInfo(std::map<std::string, std::string> parameters) {
    const engine::ApplicationInfo& app = engine::Application::Info();
    parameters[std::string(KEY_BUNDLE_ID)] = app.identifier;
    parameters[std::string(KEY_SESSION_ID)] = std::to_string(engine::Device::sessionId());
    parameters[std::string(KEY_IDFA)] = IdToSend();
    parameters[std::string(KEY_OS)] = engine::Device::operatingSystem();
    parameters[std::string(KEY_BUILD)] = app.version;
    return parameters;
}

std::string LNAPIManager::IdToSend() {
    return Consent::LNAuthorizationTracking::GdprStatus().IsFullyAccepted() ? advertisingId
                                                                            : std::string(PLACEHOLDER_ID);
}

void LNAPIManager::NewEvent(std::string_view eventName, std::string_view value,
                            std::function<void(bool)> callback) {
    if (!Consent::LNAuthorizationTracking::GdprStatus().analytics) {
        Log("Analytics consent is off: the event is not sent");
        if (callback) callback(false);
        return;
    }
    const TrackingDevice device{IdToSend(),
                                engine::Application::Info().identifier,
                                engine::Device::sessionId(),
                                engine::Device::operatingSystem(),
                                engine::Application::Info().version,
                                engine::Device::model()};
    const TrackingRequest request =
        TrackingRequest::Build(device, eventName, value, UnixSeconds(), Core::LNIdentity::GetBitString());
    _client.Post(
        _endpoint, request.body, request.headers, REQUEST_TIMEOUT_SECONDS,
        [this, name = std::string(eventName), callback = std::move(callback)](engine::HttpResponse answer) {
            const bool ok = answer.Success();
            if (!ok)
                LogError("Tracking request '" + name + "' failed: " +
                         (answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error));
            if (callback) callback(ok);
            EventReceived(name, ok);
        });
}

void LNAPIManager::InitializationCompleteCallback(bool success) {
    if (Core::LNMainSettings::settings().ApiKey.empty())
        LogError("No API key in the main settings: requests are signed with the fallback key");
    InitializationComplete(success);
}

void LNAPIManager::Init() {
    if (!Consent::LNAuthorizationTracking::GdprStatus().analytics) {
        LogWarning("No analytics consent: nothing is sent");
        InitializationComplete(false);
        return;
    }
    const std::string host = LNAPISettings::settings().TrackingHost;
    if (host.empty()) {
        LogError("No tracking host is set in the settings: nothing is sent");
        InitializationComplete(false);
        return;
    }
    if (!IsSecureOrLoopback(host)) {
        LogError("The tracking host must be an HTTPS address: nothing is sent");
        InitializationComplete(false);
        return;
    }
    _endpoint = host + std::string(TrackingRequest::PATH);
    const std::string launchTime = std::to_string(UnixSeconds());
    if (engine::Application::Info().isDevelopment) {
        advertisingId = std::string(DEVELOPMENT_ID);
        NewEvent(EVENT_LAUNCH, launchTime);
    } else {
        engine::AdvertisingIdentifier::Request([handle = engine::Handle<LNAPIManager>(this),
                                                launchTime](const engine::AdvertisingIdResult& result) {
            LNAPIManager* self = handle.Get();
            if (!self) return;
            // Without an id the launch still goes out, with the placeholder.
            self->AdvertisingIdArrived(result.succeeded() ? result.id : std::string(PLACEHOLDER_ID));
            self->NewEvent(EVENT_LAUNCH, launchTime);
        });
    }
    NewEvent(EVENT_INIT, DEFAULT_ID, [this](bool success) { InitializationCompleteCallback(success); });
}

void LNAPIManager::AdvertisingIdArrived(std::string id) {
    advertisingId = Consent::LNAuthorizationTracking::GdprStatus().IsFullyAccepted()
                        ? std::move(id)
                        : std::string(PLACEHOLDER_ID);
}

void LNAPIManager::ProgressionEvent(const ProgressionEventArgs& e) {
    NewEvent(NameOf(e.status), e.level + e.subLevel + std::to_string(e.score));
}

void LNAPIManager::DesignEventSimple(const std::string& eventId, float eventValue) {
    NewEvent(eventId, Core::FloatText(eventValue, engine::Culture::Device()));
}

void LNAPIManager::DesignEventDictio(const std::string& eventId, const CustomFields& customFields) {
    std::string value;
    for (const auto& [key, field] : customFields) {
        if (!value.empty()) value += ",";
        value += key + "=" + FieldText(field, engine::Culture::Device());
    }
    NewEvent(eventId, value);
}

void LNAPIManager::AdEvent(const AdEventArgs& e) {
    NewEvent(std::string(NameOf(e.action)) + std::string(FIELD_SEPARATOR) + std::string(NameOf(e.type)),
             e.adSdkName + std::string(FIELD_SEPARATOR) + e.adPlacement);
}

REGISTER_COMPONENT(LNAPIManager);

}  // namespace Lumeno::Analytics
