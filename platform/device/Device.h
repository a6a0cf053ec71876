// Facts about the phone the game runs on, from the device settings asset
// ("Platform/Device"; defaults when it is missing). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/DeviceSettings.h"

namespace engine {

class Device {
public:
    static const DeviceSettings& Settings();
    // Replaces the settings for the rest of the run (tests set values in code).
    static void UseSettings(DeviceSettings settings);

    static const std::string& model();
    static const std::string& deviceUniqueIdentifier();
    static std::string operatingSystem();
    static NetworkReachability internetReachability();
    // Positive, random for each run of the program and the same throughout it.
    static std::int64_t sessionId();
};

}  // namespace engine
