// The phone's bridge to its application store: opens an application's page
// and, once the player is back from it, reports "closed" on a later frame on
// the main thread. A bridge destroyed before that reports nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class StorePageBridge {
public:
    static constexpr std::string_view kStorePageAddress = "https://play.google.com/store/apps/details?id=";

    explicit StorePageBridge(std::function<void()> onClosed);
    StorePageBridge(const StorePageBridge&) = delete;
    StorePageBridge& operator=(const StorePageBridge&) = delete;

    // The page of `appId` (percent-encoded into the address); returns whether it was opened.
    bool OpenAppInStore(std::string_view appId);

    static std::string StorePageUrl(std::string_view appId);

private:
    std::shared_ptr<std::function<void()>> _onClosed;
};

}  // namespace engine
