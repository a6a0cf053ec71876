#include "kit/services/AppstoreHandler.h"

#include <string>

#include "kit/core/LNMain.h"
#include "platform/device/Application.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Core {

void AppstoreHandler::openAppInStore(std::string_view appID) {
    if (!_bridge.OpenAppInStore(appID)) {
        LNMain::Instance().LogWarning("The store page of " + std::string(appID) + " could not be opened");
    }
}

void AppstoreHandler::openAppInStore() {
    openAppInStore(engine::Application::Info().identifier);
}

void AppstoreHandler::appstoreClosed() {
    LNMain::Instance().Log("Back from the store page");
}

REGISTER_COMPONENT(AppstoreHandler);

}  // namespace Lumeno::Core
