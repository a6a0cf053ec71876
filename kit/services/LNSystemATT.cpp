/*
 * Registers the component with the engine; its overrides are inline in the header.
 */
#include "kit/services/LNSystemATT.h"

#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Consent {

REGISTER_COMPONENT(LNSystemATT);

}  // namespace Lumeno::Consent
