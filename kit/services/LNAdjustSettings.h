// The settings of the attribution provider: the app's token and the event
// tokens of the game's account at the attribution service.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "kit/core/LNModuleSettingsAbstract.h"
#include "platform/clientkits/AdjustKit.h"

// Gives the kit's log levels names and holds the values LNAdjust needs to start the kit and send
// events. DeclareFields pairs field names with members, and LNAdjust reads the result through
// settings(). The specialisation stands ahead of the class because C++ requires it to be declared
// before a use that would instantiate the general template.
template <>
struct engine::EnumNames<clientkits::AdjustLogLevel> {
    static constexpr std::pair<std::string_view, clientkits::AdjustLogLevel> values[] = {
        {"Verbose", clientkits::AdjustLogLevel::Verbose},   {"Debug", clientkits::AdjustLogLevel::Debug},
        {"Info", clientkits::AdjustLogLevel::Info},         {"Warn", clientkits::AdjustLogLevel::Warn},
        {"Error", clientkits::AdjustLogLevel::Error},       {"Assert", clientkits::AdjustLogLevel::Assert},
        {"Suppress", clientkits::AdjustLogLevel::Suppress},
    };
};

namespace Lumeno::MMP {

class LNAdjustSettings final : public Core::LNModuleSettingsAbstract<LNAdjustSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNAdjustSettings";

    // Blanks around it are removed before use.
    std::string AppToken;
    // Handed to the kit's configuration before the start, like sendInBackground; LNAdjust does not
    // apply a later change to a running kit.
    clientkits::AdjustLogLevel logLevel = clientkits::AdjustLogLevel::Info;
    bool sendInBackground = true;
    bool setLaunchDeferredDeeplink = true;  // not read at run time
    // Sent with zero revenue at each interstitial impression; the next one does the same for
    // rewarded impressions.
    std::string AdjustEventInterID;
    std::string AdjustEventRewardedID;
    // Retention tokens for days 1, 3, 5 and 7, each sent once, when a start falls on exactly that
    // day.
    std::string AdjustTokenRet1;
    std::string AdjustTokenRet3;
    std::string AdjustTokenRet5;
    std::string AdjustTokenRet7;
    // Each number pairs with the token after it. The count is compared after it was raised, so the
    // first view compares as 1 and a milestone of 0 does not fire. The numbers need not ascend,
    // since each is tested separately.
    int nbRV1 = 5;
    std::string nbRV1Token;
    int nbRV2 = 10;
    std::string nbRV2Token;
    int nbRV3 = 15;
    std::string nbRV3Token;
    int nbRV4 = 20;
    std::string nbRV4Token;
    int nbRV5 = 25;
    std::string nbRV5Token;

    // A new setting needs its member and a line here. The quoted name is separate from the C++
    // name, so renaming a member leaves it as it was.
    static void DeclareFields(engine::Fields<LNAdjustSettings>& f) {
        // Adds the fields of the base, which the list below does not repeat.
        f.Inherit<Core::LNModuleSettingsAbstract<LNAdjustSettings>>();
        f("AppToken", &LNAdjustSettings::AppToken);
        f("logLevel", &LNAdjustSettings::logLevel);
        f("sendInBackground", &LNAdjustSettings::sendInBackground);
        f("setLaunchDeferredDeeplink", &LNAdjustSettings::setLaunchDeferredDeeplink);
        f("AdjustEventInterID", &LNAdjustSettings::AdjustEventInterID);
        f("AdjustEventRewardedID", &LNAdjustSettings::AdjustEventRewardedID);
        f("AdjustTokenRet1", &LNAdjustSettings::AdjustTokenRet1);
        f("AdjustTokenRet3", &LNAdjustSettings::AdjustTokenRet3);
        f("AdjustTokenRet5", &LNAdjustSettings::AdjustTokenRet5);
        f("AdjustTokenRet7", &LNAdjustSettings::AdjustTokenRet7);
        f("nbRV1", &LNAdjustSettings::nbRV1);
        f("nbRV1Token", &LNAdjustSettings::nbRV1Token);
        f("nbRV2", &LNAdjustSettings::nbRV2);
        f("nbRV2Token", &LNAdjustSettings::nbRV2Token);
        f("nbRV3", &LNAdjustSettings::nbRV3);
        f("nbRV3Token", &LNAdjustSettings::nbRV3Token);
        f("nbRV4", &LNAdjustSettings::nbRV4);
        f("nbRV4Token", &LNAdjustSettings::nbRV4Token);
        f("nbRV5", &LNAdjustSettings::nbRV5);
        f("nbRV5Token", &LNAdjustSettings::nbRV5Token);
    }
};

}  // namespace Lumeno::MMP
