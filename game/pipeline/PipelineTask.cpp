/*
 * Runs each activation as a routine that gives a task this component as its runner, executes it
 * and then polls its IsComplete flag. The flags live in the tasks, so flows over the same list
 * share them. Init has to run before activation for action moments to be passed on.
 */
#include "game/pipeline/PipelineTask.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void PipelineTask::DeclareFields(engine::Fields<PipelineTask>& f) {
    f("_once", &PipelineTask::_once);
    f("_tasks", &PipelineTask::_tasks);
    f("_passed", &PipelineTask::_passed);
}

void PipelineTask::Init() {
    // Interactables initialised twice (an active note) must not forward each action moment twice.
    if (_initialised) return;
    _initialised = true;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (auto* task = _tasks[i].task.get()) {
            task->onActionBegin.Subscribe(this, &PipelineTask::ActionBegin);
        } else {
            LogMissingTask(i);
        }
    }
}

void PipelineTask::Activate(ITaskReceiver& receiver) {
    if (_once && _passed) return;
    StartRoutine(FlowCO(ReceiverRef(&receiver)));
}

void PipelineTask::ResetTasks() {
    for (auto& element : _tasks)
        if (element.task) element.task->IsComplete = false;
}

void PipelineTask::ActionBegin() {
    onActionBegin.Raise();
}

engine::Routine PipelineTask::FlowCO(ReceiverRef receiver) {
    _receiver = receiver;
    onActivate.Raise();
    // A flag left set by an earlier run could satisfy the wait below at once.
    ResetTasks();
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        TaskBase* task = _tasks[i].task.get();
        if (!task) {
            LogMissingTask(i);
            continue;
        }
        // Looked up before each task, because the receiver may vanish while an earlier one runs.
        // Stopping here also means that onFinish is not raised.
        ITaskReceiver* subject = _receiver.Get();
        if (!subject) {
            engine::Log::Error("Pipeline on '" + gameObject().name() + "' stopped: its receiver is gone");
            co_return;
        }
        task->SetRunner(*this);
        task->Execute(*subject);
        co_await engine::WaitUntil([task] { return task->IsComplete; });
    }
    // Listeners get null if the receiver vanished during the last task.
    onFinish.Raise(_receiver.Get());
}

void PipelineTask::LogMissingTask(std::size_t index) const {
    engine::Log::Warning("Pipeline on '" + gameObject().name() + "': element " + std::to_string(index) +
                         " (" + std::string(TaskTypeName(_tasks[index].taskType)) +
                         ") has no task and is skipped");
}

REGISTER_COMPONENT(PipelineTask);

}  // namespace game
