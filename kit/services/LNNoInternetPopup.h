// Checks the connection to the internet at intervals and, while remote
// configuration enables it, shows a blocking pop-up while there is none. Only
// one check is in flight at a time; a phone that reports no network at all
// counts as offline without a request.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/ILNInternetConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace Lumeno::Core {

class LNNoInternetPopup final : public engine::Component, public ILNInternetConnection {
public:
    static constexpr std::string_view RC_ENABLED = "LNNoInternetPopup";
    static constexpr std::string_view RC_DELAY_CONNECTED = "CheckInternetDelayWhenConnected";
    static constexpr std::string_view RC_DELAY_NOT_CONNECTED = "CheckInternetDelayWhenNotConnected";
    static constexpr double DEFAULT_DELAY_CONNECTED = 60.0;
    static constexpr double DEFAULT_DELAY_NOT_CONNECTED = 30.0;
    static constexpr double CHECK_TIMEOUT = 10.0;
    static constexpr std::string_view EVENT_SHOWN = "NoInternetPopupShown";
    static constexpr std::string_view EVENT_HIDDEN_PREFIX = "NoInternetPopupHidden";

    static void DeclareFields(engine::Fields<LNNoInternetPopup>& f);

    void Awake() override;
    void FixedUpdate() override;

    void CheckConnectionManually();
    bool HasInternetConnection = true;
    bool IsConnectedToInternet() const override { return HasInternetConnection; }
    bool IsShown() const;

private:
    void ReadValues();
    void CheckConnection();
    void Answered(bool connected);
    void Show();
    void Hide();

    engine::Handle<engine::GameObject> popUp;
    engine::Handle<engine::Button> TryConnectionButton;
    // HTTPS; plain HTTP only on the loopback address.
    std::string checkAddress = "https://connectivitycheck.gstatic.com/generate_204";

    float _elapsed = 0.0f;
    bool _enabled = false;
    double _delayConnected = DEFAULT_DELAY_CONNECTED;
    double _delayNotConnected = DEFAULT_DELAY_NOT_CONNECTED;
    bool _manualCheck = false;
    bool _checkInFlight = false;
    engine::Subscription _remoteValues, _retry;
};

}  // namespace Lumeno::Core
