// How the ad network stand-in behaves in a run: how long it takes to start,
// and per ad unit whether ads fill, after how long, how many loads fail first,
// whether showing fails, how long an ad stays up, how often a banner or MREC
// view refreshes and what it earns; and the object templates it draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Fields.h"

namespace clientkits {

struct AdUnitBehaviour {
    // Empty: the behaviour of every unit without one of its own.
    std::string unitId{};
    bool fill = true;
    float loadSeconds = 0.5f;
    // Loads that fail before the first that fills.
    int failedLoads = 0;
    bool loadThrows = false;
    bool displayFails = false;
    bool showThrows = false;
    // How long a shown ad stays on screen; it never closes by itself when negative.
    float showSeconds = 5.0f;
    bool rewards = true;
    // Seconds between the automatic refreshes of a banner or MREC view.
    float refreshSeconds = 30.0f;
    double revenue = 0.01;
    std::string networkName = "StandInNetwork";

    static void DeclareFields(engine::Fields<AdUnitBehaviour>& f);
};

struct AdNetworkKitSettings {
    static constexpr std::string_view PATH = "ClientKits/AdNetworkKitSettings";

    float initSeconds = 0.5f;
    bool initSucceeds = true;
    std::vector<AdUnitBehaviour> units;
    std::vector<std::string> mediatedNetworks;
    // The object template drawn over the game while a full-screen ad is up: a canvas holding texts
    // named "Countdown" and "Format" and a button named "Close". Empty: nothing is drawn.
    std::string overlayTemplate;
    // The templates of a shown banner and MREC view: a canvas holding an object named "SafeArea"
    // (kept on the screen's safe area), with an image named "Background" and a text named "Label"
    // inside. Empty: nothing is drawn.
    std::string bannerTemplate;
    std::string mrecTemplate;

    static void DeclareFields(engine::Fields<AdNetworkKitSettings>& f);
};

}  // namespace clientkits
