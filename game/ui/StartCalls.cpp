/*
 * Invokes the configured calls front to back when Start runs; an empty list does nothing.
 */
#include "game/ui/StartCalls.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

void StartCalls::Start() {
    for (const engine::ActionCall& call : _onStart) call.Invoke();
}

REGISTER_COMPONENT(StartCalls);

}  // namespace game
