/*
 * Answers questions about the device from one process-wide settings value, filled on first use and
 * then kept. The accessors go through Settings(), so a replacement made with UseSettings shows in
 * the next call; only the session id is independent of it.
 */
#include "platform/device/Device.h"

#include <sys/utsname.h>

#include <limits>
#include <optional>
#include <random>

#include "platform/engine/Resources.h"

namespace engine {

namespace {

std::optional<DeviceSettings>& CurrentSettings() {
    static std::optional<DeviceSettings> settings;
    return settings;
}

std::string RunningSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

}  // namespace

const DeviceSettings& Device::Settings() {
    auto& settings = CurrentSettings();
    // UseSettings called before the first read fills the optional, so the asset is then not loaded
    // at all.
    if (!settings) {
        const DeviceSettings* loaded = Resources::Load<DeviceSettings>("Platform/Device");
        settings = loaded ? *loaded : DeviceSettings{};
    }
    return *settings;
}

void Device::UseSettings(DeviceSettings settings) {
    CurrentSettings() = std::move(settings);
}

const std::string& Device::model() {
    return Settings().deviceModel;
}

const std::string& Device::deviceUniqueIdentifier() { return Settings().deviceUniqueIdentifier; }

std::string Device::operatingSystem() {
    const std::string& configured = Settings().operatingSystem;
    return configured.empty() ? RunningSystem() : configured;
}

NetworkReachability Device::internetReachability() {
    return Settings().internetReachability;
}

std::int64_t Device::sessionId() {
    static const std::int64_t id = [] {
        std::random_device source;
        // The range starts at 1, so zero and negative ids cannot occur; the static keeps the first
        // draw.
        std::uniform_int_distribution<std::int64_t> positive(1, std::numeric_limits<std::int64_t>::max());
        return positive(source);
    }();
    return id;
}

}  // namespace engine
