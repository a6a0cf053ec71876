// Answers of the phone's asynchronous services (advertising identifier, store
// page), handed to the game on a later frame, on the main thread, in the order
// they were posted. They go with the engine that runs the frames.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace engine {

class DeviceReplies final : public EngineSystem {
public:
    // Main thread. Delivered in the input phase of the next frame that begins after the call.
    void Post(std::function<void()> reply);
    void BeginFrame() override;

private:
    struct Pending {
        std::uint64_t postedInFrame;
        std::function<void()> reply;
    };
    std::vector<Pending> _pending;
};

}  // namespace engine
