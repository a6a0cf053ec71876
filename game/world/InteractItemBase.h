// The base of everything the player uses by walking into it. It knows which
// other interactables must finish first (each counted once, however often it
// finishes), the trigger the player touches, an optional blocking collider,
// and the pipeline on its object that plays the sequence when it is used.
// When that pipeline finishes the item has finished: it tells its dependents
// and, unless the kind keeps it, leaves the scene.
#pragma once

#include <string>
#include <vector>

#include "game/pipeline/ITaskReceiver.h"
#include "game/pipeline/PipelineTask.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"

namespace game {

class InteractItemBase : public engine::Component {
public:
    static void DeclareFields(engine::Fields<InteractItemBase>& f);

    engine::Event<> onFinished;

    virtual bool CanInteract() const { return _leftCount <= 0; }
    virtual void StartInteract(ITaskReceiver& taskReceiver);
    // The hint of the first dependency that has not finished yet.
    virtual std::string GetDependentMessage() const;
    virtual void InteractFinished(ITaskReceiver* taskReceiver);
    // Called once by the scene conductor (twice for an active note) before the item can be used.
    virtual void Init();
    // For an item inactive when the level starts: it is initialised when it is first enabled.
    void InitWhenEnabled();
    void OnEnable() override;

    void ActivateIntearct();
    void DeactivateIntearct();
    void ResetState();

    const std::string& Message() const { return _message; }
    int LeftCount() const { return _leftCount; }
    bool IsInitialised() const { return _initialised; }
    PipelineTask* Pipeline() const { return _pipelineTask.Get(); }

protected:
    // Doors, notes, pits and grates stay in the scene after finishing.
    virtual bool KeepsObjectWhenFinished() const { return false; }
    void DisableTrigger();
    // Activates the pipeline; false (logged) when the item was never initialised.
    bool ActivatePipeline(ITaskReceiver& taskReceiver);

private:
    void DependentFinished(std::size_t entry);

    std::vector<engine::Handle<InteractItemBase>> _dependentInteractItems;
    std::string _message;
    engine::Handle<engine::Collider> _blockCollider;

    int _leftCount = 0;
    std::vector<bool> _dependencyFinished;
    engine::Handle<PipelineTask> _pipelineTask;
    engine::Handle<engine::Collider> _collider;
    bool _initialised = false;
    bool _initOnEnable = false;
};

// A named kind that behaves as its base: it only declares the base's fields under its own name.
template <class Derived, class Base>
class InteractVariant : public Base {
public:
    static void DeclareFields(engine::Fields<Derived>& f) { f.template Inherit<Base>(); }
};

}  // namespace game
