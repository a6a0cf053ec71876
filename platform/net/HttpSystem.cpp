#include "platform/net/HttpSystem.h"

#include "platform/engine/Engine.h"

namespace engine {

HttpClient& HttpSystem::Client() { return Engine::Current().System<HttpSystem>().client(); }

}  // namespace engine
