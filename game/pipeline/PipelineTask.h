// A scripted sequence: an ordered list of tasks run one after another on a
// receiver. Element 0 starts inside Activate; each later element starts at
// the first frame that finds the one before it complete. The pipeline tells
// its owner when a flow starts, when a task reaches its action moment and when
// the list has finished. A second Activate while a flow runs starts a second,
// independent flow over the same tasks.
#pragma once

#include <vector>

#include "game/pipeline/ITaskReceiver.h"
#include "game/pipeline/TaskElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace game {

class PipelineTask final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<PipelineTask>& f);

    engine::Event<> onActivate;
    engine::Event<> onActionBegin;
    engine::Event<ITaskReceiver*> onFinish;

    // Forwards every task's action moment; the owning interactable calls it before any activation.
    void Init();
    // Refused, silently, when the pipeline is once-only and already passed.
    void Activate(ITaskReceiver& receiver);
    void ResetTasks();
    void ActionBegin();

    const std::vector<TaskElement>& Tasks() const { return _tasks; }
    std::vector<TaskElement>& Tasks() { return _tasks; }
    // The receiver of the latest activation, while it exists.
    ITaskReceiver* Receiver() const { return _receiver.Get(); }

private:
    engine::Routine FlowCO(ReceiverRef receiver);
    void LogMissingTask(std::size_t index) const;

    bool _once = false;
    std::vector<TaskElement> _tasks;
    bool _passed = false;
    ReceiverRef _receiver;
    bool _initialised = false;
};

}  // namespace game
