#include "kit/services/LNMMPManager.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNMMP.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::MMP {

MMPCallbacks& LNMMP::Callbacks() {
    return LNMMPManager::Instance().Callbacks();
}

engine::Color LNMMPManager::LogColor() const {
    return Core::LNDebugSettings::settings().MMP;
}

REGISTER_COMPONENT(LNMMPManager);

}  // namespace Lumeno::MMP
