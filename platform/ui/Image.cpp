/*
 * Registers the Image component, whose methods are defined in its class.
 */
#include "platform/ui/Image.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(Image);

}  // namespace engine
