// What the phone would tell about itself, as a settings asset
// (content/Resources/Platform/Device.json), so a run can be set up as a
// given device: its model, its network, its advertising identifier.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Fields.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

template <>
struct EnumNames<NetworkReachability> {
    static constexpr std::pair<std::string_view, NetworkReachability> values[] = {
        {"NotReachable", NetworkReachability::NotReachable},
        {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork},
    };
};

// How the advertising identifier request is answered.
enum class AdvertisingIdAnswer { Id, Error, Never };

template <>
struct EnumNames<AdvertisingIdAnswer> {
    static constexpr std::pair<std::string_view, AdvertisingIdAnswer> values[] = {
        {"Id", AdvertisingIdAnswer::Id},
        {"Error", AdvertisingIdAnswer::Error},
        {"Never", AdvertisingIdAnswer::Never},
    };
};

struct AdvertisingIdSettings {
    static constexpr std::string_view kUnavailable = "advertising identifier unavailable";

    AdvertisingIdAnswer answer = AdvertisingIdAnswer::Id;
    // The all-zero id with tracking off is what a phone answers when the user opted out of ad tracking.
    std::string id = "00000000-0000-0000-0000-000000000000";
    bool trackingEnabled = false;
    std::string error{kUnavailable};

    static void DeclareFields(Fields<AdvertisingIdSettings>& f) {
        f("answer", &AdvertisingIdSettings::answer);
        f("id", &AdvertisingIdSettings::id);
        f("trackingEnabled", &AdvertisingIdSettings::trackingEnabled);
        f("error", &AdvertisingIdSettings::error);
    }
};

struct DeviceSettings {
    std::string deviceModel = "Linux desktop";
    // The engine's identifier of this device, the same in every run.
    std::string deviceUniqueIdentifier = "standin-device-0001";
    // Empty: the running system's name and release.
    std::string operatingSystem;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    AdvertisingIdSettings advertisingId;

    static void DeclareFields(Fields<DeviceSettings>& f) {
        f("deviceModel", &DeviceSettings::deviceModel);
        f("deviceUniqueIdentifier", &DeviceSettings::deviceUniqueIdentifier);
        f("operatingSystem", &DeviceSettings::operatingSystem);
        f("internetReachability", &DeviceSettings::internetReachability);
        f("advertisingId", &DeviceSettings::advertisingId);
    }
};

}  // namespace engine
