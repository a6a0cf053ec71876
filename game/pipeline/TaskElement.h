// One entry of a pipeline's list: the kind chosen and the task object of that
// kind. A scene file writes it as
//   {"taskType": "MoveToTarget", "task": {"target": 12, "distanceStop": 0.3}}
// ("taskType" may also be the stored number); an element of a kind without a
// task class holds no task.
#pragma once

#include <memory>

#include "game/pipeline/TaskBase.h"
#include "game/pipeline/TaskType.h"
#include "platform/engine/Fields.h"

namespace game {

struct TaskElement {
    game::TaskType taskType = game::TaskType::SwitchInputControl;
    std::unique_ptr<TaskBase> task;
};

// A new task object of the class named like `taskType`; none (logged) when there is no such class.
std::unique_ptr<TaskBase> CreateElement(game::TaskType taskType);

}  // namespace game

namespace engine {
template <>
struct FieldReader<game::TaskElement> {
    static void Read(const Json& j, game::TaskElement& out, const ReadContext& ctx);
};
}  // namespace engine
