// Opens the application's page in the store through the phone's store bridge,
// and notes when the player is back from it.
#pragma once

#include <string_view>

#include "kit/core/LNSingleton.h"
#include "platform/device/StorePageBridge.h"

namespace Lumeno::Core {

class AppstoreHandler final : public LNSingleton<AppstoreHandler> {
public:
    void openAppInStore(std::string_view appID);
    // This application's page.
    void openAppInStore();
    // The bridge calls it once the store page has closed.
    void appstoreClosed();

private:
    engine::StorePageBridge _bridge{[this] { appstoreClosed(); }};
};

}  // namespace Lumeno::Core
