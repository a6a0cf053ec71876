/*
 * Registers the game's GDPR provider with the engine's component registry.
 */
#include "kit/services/LNCustomGDPR.h"

#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Consent {

REGISTER_COMPONENT(LNCustomGDPR);

}  // namespace Lumeno::Consent
