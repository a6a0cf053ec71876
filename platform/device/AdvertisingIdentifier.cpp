/*
 * Turns the device settings into a result and posts it to DeviceReplies, so the callback does not
 * run inside the request.
 */
#include "platform/device/AdvertisingIdentifier.h"

#include "platform/device/Device.h"
#include "platform/device/DeviceReplies.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

void AdvertisingIdentifier::Request(Callback callback) {
    const AdvertisingIdSettings& settings = Device::Settings().advertisingId;
    AdvertisingIdResult result;
    if (settings.answer == AdvertisingIdAnswer::Never) {
        Log::Debug("Advertising identifier requested; this device never answers");
        return;
    }
    if (settings.answer == AdvertisingIdAnswer::Id) {
        // The error stays empty on this path, which is what succeeded() tests.
        result.id = settings.id;
        result.trackingEnabled = settings.trackingEnabled;
    } else {
        // An empty text would read as success.
        result.error =
            settings.error.empty() ? std::string(AdvertisingIdSettings::kUnavailable) : settings.error;
    }
    // The result is captured by value, so settings changed before delivery do not alter an answer
    // already posted.
    Engine::Current().System<DeviceReplies>().Post(
        [callback = std::move(callback), result = std::move(result)] { callback(result); });
}

}  // namespace engine
