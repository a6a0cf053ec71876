/*
 * Queues callbacks stamped with their posting frame and runs them once that frame is past.
 */
#include "platform/device/DeviceReplies.h"

#include "platform/engine/GuardedCall.h"
#include "platform/engine/Time.h"

namespace engine {

void DeviceReplies::Post(std::function<void()> reply) {
    _pending.push_back({Time::frameCount(), std::move(reply)});
}

void DeviceReplies::BeginFrame() {
    const std::uint64_t frame = Time::frameCount();
    std::vector<Pending> due, later;
    for (Pending& p : _pending) (p.postedInFrame < frame ? due : later).push_back(std::move(p));
    // Stored before the replies run, so one that posts again extends _pending, not the looped
    // list.
    _pending = std::move(later);
    for (Pending& p : due) GuardedCall("a device reply", p.reply);
}

}  // namespace engine
