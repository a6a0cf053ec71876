/*
 * Turns one entry of a pipeline's list in a scene file into a task object. The reader checks the
 * keys, reads the kind, lets CreateElement build the matching class and then has that object read
 * its own fields. The kind must come first, because it decides which class exists to read the
 * rest.
 */
#include "game/pipeline/TaskElement.h"

#include <string>

#include "game/pipeline/FallScrimer.h"
#include "game/pipeline/MoveWithAnimation.h"
#include "game/pipeline/PlayAnimations.h"
#include "game/pipeline/ReceiverTasks.h"
#include "game/pipeline/SceneTasks.h"
#include "platform/engine/Log.h"

namespace game {

namespace {
template <class T>
std::unique_ptr<TaskBase> Make() {
    return std::make_unique<T>();
}
}  // namespace

// A new task class needs its own case here; without one its kind takes the default branch and gets
// a null task.
std::unique_ptr<TaskBase> CreateElement(game::TaskType taskType) {
    using T = game::TaskType;
    switch (taskType) {
        case T::SwitchInputControl:
            return Make<SwitchInputControl>();
        case T::AnimationTrigger:
            return Make<AnimationTrigger>();
        case T::AnimationBool:
            return Make<AnimationBool>();
        case T::SetSpeedMove:
            return Make<SetSpeedMove>();
        case T::MoveToPosition:
            return Make<MoveToPosition>();
        case T::MoveToTarget:
            return Make<MoveToTarget>();
        case T::JumpToPosition:
            return Make<JumpToPosition>();
        case T::JumpToTarget:
            return Make<JumpToTarget>();
        case T::MoveToPath:
            return Make<MoveToPath>();
        case T::ActionAnimation:
            return Make<ActionAnimation>();
        case T::RotateToTarget:
            return Make<RotateToTarget>();
        case T::MoveWithAnimation:
            return Make<MoveWithAnimation>();
        case T::MoveToNearTarget:
            return Make<MoveToNearTarget>();
        case T::DeactivateCamera:
            return Make<DeactivateCamera>();
        case T::Push:
            return Make<Push>();
        case T::DestroyObject:
            return Make<DestroyObject>();
        case T::SwitchCutSceneUI:
            return Make<SwitchCutSceneUI>();
        case T::PlayAnimations:
            return Make<PlayAnimations>();
        case T::RiseActionBegin:
            return Make<RiseActionBegin>();
        case T::Wait:
            return Make<Wait>();
        case T::SwitchObject:
            return Make<SwitchObject>();
        case T::FallScrimer:
            return Make<FallScrimer>();
        // PlayAnimation (21) lands here, as does a number cast from outside the enum.
        default:
            break;
    }
    engine::Log::Warning("No task class for the task kind " + std::string(TaskTypeName(taskType)) + " (" +
                         std::to_string(static_cast<int>(taskType)) + ")");
    return nullptr;
}

}  // namespace game

namespace engine {

void FieldReader<game::TaskElement>::Read(const Json& j, game::TaskElement& out, const ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object with 'taskType' and 'task'");
    ReadContext item = ctx;
    // Keys are checked before any value is used, so a misspelt "tasks" is reported under its own
    // path, not mistaken for an absent "task".
    for (auto& [key, value] : j.items()) {
        if (key != "taskType" && key != "task") {
            item.field = ctx.field + "." + key;
            item.Fail("unknown key");
        }
    }
    if (!j.contains("taskType")) ctx.Fail("'taskType' is missing");
    item.field = ctx.field + ".taskType";
    FieldReader<game::TaskType>::Read(j["taskType"], out.taskType, item);
    // A stored number need not name a kind, so the range is checked before CreateElement: 0 to 22
    // pass, -1 and 23 fail. The upper bound is the last enumerator and must move when a kind is
    // added after it.
    const int kind = static_cast<int>(out.taskType);
    if (kind < 0 || kind > static_cast<int>(game::TaskType::FallScrimer))
        item.Fail("no task kind " + std::to_string(kind));
    out.task = game::CreateElement(out.taskType);
    // An absent or null "task" leaves the new object with its defaults: {"taskType": "Wait"} gives
    // a Wait with a delay of 0.
    if (j.contains("task") && !j["task"].is_null()) {
        item.field = ctx.field + ".task";
        // Kind 21 passes the range check but has no object to read into, so it is accepted only
        // without fields.
        if (!out.task)
            item.Fail("the kind " + std::string(game::TaskTypeName(out.taskType)) + " takes no task fields");
        if (!j["task"].is_object()) item.Fail("expected an object");
        out.task->ReadFields(j["task"], item);
    }
}

}  // namespace engine
