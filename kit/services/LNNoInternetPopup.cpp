#include "kit/services/LNNoInternetPopup.h"

#include "kit/core/LNMain.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/SecureAddress.h"
#include "platform/device/Device.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpSystem.h"

namespace Lumeno::Core {

using RemoteConfig::LNRemoteConfig;

namespace {

// A remote interval that is not positive (a failed read gives -1) would check every step.
double Interval(double value, double fallback) {
    return value > 0.0 ? value : fallback;
}

}  // namespace

void LNNoInternetPopup::DeclareFields(engine::Fields<LNNoInternetPopup>& f) {
    f("popUp", &LNNoInternetPopup::popUp);
    f("TryConnectionButton", &LNNoInternetPopup::TryConnectionButton);
    f("checkAddress", &LNNoInternetPopup::checkAddress);
}

void LNNoInternetPopup::Awake() {
    if (auto* button = TryConnectionButton.Get())
        _retry = button->onClick.Subscribe(*this, [this] { CheckConnectionManually(); });
    LNRemoteConfig::AddDefaultValue(RC_ENABLED, _enabled);
    LNRemoteConfig::AddDefaultValue(RC_DELAY_CONNECTED, DEFAULT_DELAY_CONNECTED);
    LNRemoteConfig::AddDefaultValue(RC_DELAY_NOT_CONNECTED, DEFAULT_DELAY_NOT_CONNECTED);
    _remoteValues =
        LNRemoteConfig::Callbacks().OnInitialized.Subscribe(*this, [this](bool) { ReadValues(); });
    _elapsed = 0.0f;
    if (auto* shown = popUp.Get()) shown->SetActive(false);
}

void LNNoInternetPopup::ReadValues() {
    _delayConnected = Interval(LNRemoteConfig::GetDoubleValue(RC_DELAY_CONNECTED), DEFAULT_DELAY_CONNECTED);
    _delayNotConnected =
        Interval(LNRemoteConfig::GetDoubleValue(RC_DELAY_NOT_CONNECTED), DEFAULT_DELAY_NOT_CONNECTED);
    _enabled = LNRemoteConfig::GetBooleanValue(RC_ENABLED);
    CheckConnection();
}

void LNNoInternetPopup::FixedUpdate() {
    if (!_enabled) return;
    _elapsed += engine::Time::deltaTime();
    const double interval = HasInternetConnection ? _delayConnected : _delayNotConnected;
    if (interval < _elapsed) {
        LNMain::Instance().Log("Connection check after " + std::to_string(_elapsed) + " s");
        _elapsed = 0.0f;
        CheckConnection();
    }
}

void LNNoInternetPopup::CheckConnection() {
    if (_checkInFlight) return;
    if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable ||
        !IsSecureOrLoopback(checkAddress)) {
        Answered(false);
        return;
    }
    _checkInFlight = true;
    engine().System<engine::HttpSystem>().Get(*this, checkAddress, {}, CHECK_TIMEOUT,
                                              [this](const engine::HttpResponse& response) {
                                                  _checkInFlight = false;
                                                  Answered(response.Success());
                                              });
}

void LNNoInternetPopup::Answered(bool connected) {
    HasInternetConnection = connected;
    if (connected) {
        Hide();
        LNMain::Instance().Log("Connected to the internet");
    } else {
        Show();
        LNMain::Instance().Log("No internet connection");
    }
}

bool LNNoInternetPopup::IsShown() const {
    const auto* shown = popUp.Get();
    return shown && shown->activeSelf();
}

void LNNoInternetPopup::Show() {
    if (!_enabled) return;
    if (!IsShown()) Analytics::LNAnalytics::NewDesignEvent(std::string(EVENT_SHOWN), 0.0f);
    if (auto* shown = popUp.Get()) shown->SetActive(true);
}

void LNNoInternetPopup::Hide() {
    if (!_enabled) return;
    if (IsShown()) {
        Analytics::LNAnalytics::NewDesignEvent(
            Analytics::LNAnalytics::CreateEventId({EVENT_HIDDEN_PREFIX, _manualCheck ? "True" : "False"}),
            0.0f);
        _manualCheck = false;
    }
    if (auto* shown = popUp.Get()) shown->SetActive(false);
}

void LNNoInternetPopup::CheckConnectionManually() {
    _manualCheck = true;
    CheckConnection();
}

REGISTER_COMPONENT(LNNoInternetPopup);

}  // namespace Lumeno::Core
