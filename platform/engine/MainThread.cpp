/*
 * Carries work from posting threads to the draining one through one mutex-guarded vector, in
 * posting order.
 */
#include "platform/engine/MainThread.h"

#include <mutex>
#include <vector>

#include "platform/engine/GuardedCall.h"

namespace engine {

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(queueMutex);
        // Work runs after the lock is released, so it may call Post, which fills the next batch.
        work.swap(queue);
    }
    for (auto& w : work) GuardedCall("work posted to the main thread", w);
}

}  // namespace engine
