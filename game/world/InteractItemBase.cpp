/*
 * Carries an interactable from locked to finished. Init hooks it to its pipeline and to the items
 * it depends on, and each of those that finishes lowers the count CanInteract checks.
 * StartInteract hands the receiver to the pipeline, whose finish event comes back to
 * InteractFinished. Init must come before use, since it stores the pipeline and trigger the other
 * methods work on.
 */
#include "game/world/InteractItemBase.h"

#include "platform/engine/Log.h"

namespace game {

void InteractItemBase::DeclareFields(engine::Fields<InteractItemBase>& f) {
    f("_dependentInteractItems", &InteractItemBase::_dependentInteractItems);
    f("_message", &InteractItemBase::_message);
    f("_blockCollider", &InteractItemBase::_blockCollider);
}

void InteractItemBase::Init() {
    auto* pipeline = GetComponent<PipelineTask>();
    if (!pipeline) {
        engine::Log::Error("Interactable '" + gameObject().name() + "' has no PipelineTask on its object");
        return;
    }
    // Set only once a pipeline is found, so an item that failed here and waits for OnEnable tries
    // again at its next enabling.
    _initialised = true;
    _pipelineTask = pipeline;
    pipeline->Init();
    pipeline->onFinish.Subscribe(this, &InteractItemBase::InteractFinished);
    _collider = GetComponent<engine::Collider>();
    // Unset entries are counted too and nothing ever finishes them, so such an item stays locked
    // under the base CanInteract.
    _leftCount = static_cast<int>(_dependentInteractItems.size());
    _dependencyFinished.assign(_dependentInteractItems.size(), false);
    for (std::size_t i = 0; i < _dependentInteractItems.size(); ++i) {
        if (auto* dependency = _dependentInteractItems[i].Get()) {
            // The captured index tells DependentFinished which flag belongs to this dependency.
            dependency->onFinished.Subscribe(*this, [this, i] { DependentFinished(i); });
        } else {
            engine::Log::Error("Interactable '" + gameObject().name() + "': dependency " + std::to_string(i) +
                               " is not set");
        }
    }
}

void InteractItemBase::InitWhenEnabled() {
    _initOnEnable = true;
}

void InteractItemBase::OnEnable() {
    if (_initOnEnable && !_initialised) Init();
}

void InteractItemBase::DependentFinished(std::size_t entry) {
    // A dependency that finishes twice (it was started twice in one contact) counts once.
    if (entry >= _dependencyFinished.size() || _dependencyFinished[entry]) return;
    _dependencyFinished[entry] = true;
    // With two dependencies, the first finishing twice takes the count 2, 1, 1; without the flag
    // it would reach 0 and unlock the item early.
    --_leftCount;
}

void InteractItemBase::StartInteract(ITaskReceiver& taskReceiver) {
    // The trigger goes off before the pipeline starts, so further contact does not use the item
    // again while the sequence plays.
    DisableTrigger();
    if (auto* block = _blockCollider.Get()) block->SetEnabled(false);
    ActivatePipeline(taskReceiver);
}

std::string InteractItemBase::GetDependentMessage() const {
    for (std::size_t i = 0; i < _dependentInteractItems.size(); ++i) {
        // The size check covers a call before Init, when there are no flags yet and every
        // dependency counts as unfinished.
        if (i < _dependencyFinished.size() && _dependencyFinished[i]) continue;
        auto* dependency = _dependentInteractItems[i].Get();
        // An unset dependency gives an empty hint; later entries are not searched.
        return dependency ? dependency->Message() : std::string();
    }
    return {};
}

void InteractItemBase::InteractFinished(ITaskReceiver*) {
    // Dependents are told first, while this object is still in the scene.
    onFinished.Raise();
    if (!KeepsObjectWhenFinished()) engine().Destroy(gameObject());
}

void InteractItemBase::ActivateIntearct() {
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
}

void InteractItemBase::DeactivateIntearct() {
    DisableTrigger();
}

// Makes the item touchable and blocking again; the dependency count and flags keep their progress.
void InteractItemBase::ResetState() {
    ActivateIntearct();
    if (auto* block = _blockCollider.Get()) block->SetEnabled(true);
}

void InteractItemBase::DisableTrigger() {
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
}

bool InteractItemBase::ActivatePipeline(ITaskReceiver& taskReceiver) {
    auto* pipeline = _pipelineTask.Get();
    if (!pipeline) {
        engine::Log::Error("Interactable '" + gameObject().name() + "' was used before it was initialised");
        return false;
    }
    pipeline->Activate(taskReceiver);
    return true;
}

}  // namespace game
