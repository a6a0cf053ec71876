/*
 * Builds a store page address, opens it through Application::OpenURL and queues the closed
 * callback with DeviceReplies. A refused or failed opening queues nothing.
 */
#include "platform/device/StorePageBridge.h"

#include <cctype>

#include "platform/device/Application.h"
#include "platform/device/DeviceReplies.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            out += c;
        } else {
            out += '%';
            // The high four bits pick the first digit and the low four the second, so a space
            // (0x20) becomes "%20" and '/' (0x2F) becomes "%2F".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace

StorePageBridge::StorePageBridge(std::function<void()> onClosed)
    : _onClosed(std::make_shared<std::function<void()>>(std::move(onClosed))) {}

std::string StorePageBridge::StorePageUrl(std::string_view appId) {
    return std::string(kStorePageAddress) + PercentEncode(appId);
}

bool StorePageBridge::OpenAppInStore(std::string_view appId) {
    if (!Application::OpenURL(StorePageUrl(appId))) return false;
    // The queue holds only a weak reference, so destroying the bridge silences the reply; the lock
    // keeps the function alive while it runs.
    Engine::Current().System<DeviceReplies>().Post([weak = std::weak_ptr(_onClosed)] {
        if (auto onClosed = weak.lock(); onClosed && *onClosed) (*onClosed)();
    });
    return true;
}

}  // namespace engine
