// A per-engine service that takes part in the frame (physics, navigation,
// tweens, animation, audio, UI, networking). Created on first use.
#pragma once

namespace engine {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Input phase, before Update.
    virtual void BeginFrame() {}
    // After the components' FixedUpdate of each fixed step.
    virtual void FixedStep(float) {}
    // After Update and the frame's routines.
    virtual void AfterUpdate(float) {}
    // After LateUpdate.
    virtual void LateFrame(float) {}
    // An object is about to be destroyed (its components still exist).
    virtual void OnObjectDestroying(GameObject&) {}
    // An object left or joined the active hierarchy.
    virtual void OnActivationChanged(GameObject&) {}
    // The objects of a newly loaded scene have all awoken.
    virtual void OnSceneLoaded() {}
};

}  // namespace engine
