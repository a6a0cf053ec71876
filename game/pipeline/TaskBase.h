// One step of a pipeline. A task starts on a receiver in Execute and sets
// IsComplete when it has finished: at once, through a callback it handed to
// the receiver, or at the end of a timed routine. Timed routines run on the
// pipeline that executes the task, so they end with it.
#pragma once

#include <memory>

#include "game/pipeline/ITaskReceiver.h"
#include "game/pipeline/TaskType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"

namespace game {

class TaskBase {
public:
    virtual ~TaskBase() = default;

    // Raised at the task's action moment; the pipeline forwards it as its own.
    engine::Event<> onActionBegin;
    bool IsComplete = false;

    virtual void Execute(ITaskReceiver& taskReceiver) = 0;
    virtual game::TaskType TaskType() const = 0;
    // Reads the task's serialized fields from a scene file.
    virtual void ReadFields(const engine::Json& fields, const engine::ReadContext& context) = 0;

    void Complete() { IsComplete = true; }
    void ActionBegin() { onActionBegin.Raise(); }

    // The component whose routines carry this task's timed steps.
    void SetRunner(engine::Component& runner) { _runner = &runner; }

protected:
    // Logs why the task cannot start and completes it, so that its pipeline goes on.
    void Skip(std::string_view why);
    // A routine on the runner; without one the task cannot wait and completes at once.
    void StartOnRunner(engine::Routine routine);
    // Hands Complete to a receiver as its callback; it does nothing once the task is gone.
    TaskCallback CompleteCallback();

private:
    engine::Handle<engine::Component> _runner;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The common part of every concrete task: its kind and its fields.
template <class Derived, game::TaskType Kind>
class TaskOf : public TaskBase {
public:
    static constexpr game::TaskType kKind = Kind;
    game::TaskType TaskType() const override { return Kind; }
    void ReadFields(const engine::Json& fields, const engine::ReadContext& context) override {
        engine::ReadFields(static_cast<Derived*>(this), engine::FieldsOf<Derived>(), fields, context);
    }
};

}  // namespace game
