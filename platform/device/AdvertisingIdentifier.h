// The phone's advertising identifier, asked for asynchronously. The answer
// comes from the device settings: an id, an error, or none at all (the request
// is dropped and the callback never runs). It arrives on a later frame, on the
// main thread.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct AdvertisingIdResult {
    std::string id;
    bool trackingEnabled = false;
    std::string error;  // empty on success
    bool succeeded() const { return error.empty(); }
};

class AdvertisingIdentifier {
public:
    using Callback = std::function<void(const AdvertisingIdResult&)>;
    // Main thread, with an engine running.
    static void Request(Callback callback);
};

}  // namespace engine
