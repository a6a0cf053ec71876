/*
 * Gives tasks their shared ways to finish: skipping with a warning, running a timed routine on the
 * runner, or being completed by a receiver's callback.
 */
#include "game/pipeline/TaskBase.h"

#include <string>

#include "platform/engine/Log.h"

namespace game {

void TaskBase::Skip(std::string_view why) {
    engine::Log::Warning("Task " + std::string(TaskTypeName(TaskType())) + " skipped: " + std::string(why));
    Complete();
}

void TaskBase::StartOnRunner(engine::Routine routine) {
    auto* runner = _runner.Get();
    if (!runner || !runner->StartRoutine(std::move(routine))) Skip("it has no active pipeline to run on");
}

TaskCallback TaskBase::CompleteCallback() {
    // The weak pointer expires with the task, so a late call never touches a destroyed object.
    return [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) Complete();
    };
}

}  // namespace game
