// A task receiver that records what it is asked and holds every callback until
// the test releases them, so a test decides when a waiting task completes.
#pragma once

#include <string>
#include <vector>

#include "game/pipeline/ITaskReceiver.h"

namespace game::testing {

// Calls without a callback only leave a text in `calls`; those with one also put it in `held`
// through Hold(). Nothing moves or completes by itself, so a flow that waits on this receiver
// stays put until a test acts.
class FakeReceiver final : public engine::Component, public ITaskReceiver {
public:
    engine::Component& ReceiverComponent() override { return *this; }
    engine::Transform& GetTransform() override { return transform(); }
    // Looked up on each call, so the result depends on whether the test gave the object a
    // Rigidbody.
    engine::Rigidbody* GetBody() override { return GetComponent<engine::Rigidbody>(); }
    void SwitchInputControl(bool state) override { calls.push_back(state ? "input on" : "input off"); }
    void SetAnimationTrigger(AnimationTriggerType) override { calls.push_back("trigger"); }
    void SetAnimationBool(std::string_view, bool) override { calls.push_back("bool"); }
    void SetSpeed(float) override { calls.push_back("speed"); }
    void MoveToPosition(engine::Vec3, float, TaskCallback callBack) override {
        Hold("move to position", callBack);
    }
    void MoveToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack, float) override {
        Hold("move to " + Name(target), callBack);
    }
    void JumpToPosition(engine::Vec3, float, TaskCallback callBack) override {
        Hold("jump to position", callBack);
    }
    void JumpToTarget(engine::Handle<engine::GameObject> target, float, TaskCallback callBack) override {
        Hold("jump to " + Name(target), callBack);
    }
    void MoveToPath(engine::Handle<engine::SplinePath>, float, TaskCallback callBack) override {
        Hold("path", callBack);
    }
    // Adds one text but two callbacks, the action moment first and the completion second. Tests
    // rely on that order when they call held[0] and held[1] themselves.
    void ActionAnimation(ActionAnimationType, TaskCallback actionMoment, TaskCallback complete) override {
        calls.push_back("action");
        held.push_back(std::move(actionMoment));
        held.push_back(std::move(complete));
    }
    void RotateToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack) override {
        Hold("turn to " + Name(target), callBack);
    }
    void SwitchCutsceneUI(bool state) override { calls.push_back(state ? "overlay on" : "overlay off"); }

    // Calls the held callbacks in the order they were handed over.
    void Release() {
        // The list is moved out first because a callback may start another task, which adds to
        // `held` during the loop. Such new callbacks wait for the next Release().
        auto callbacks = std::move(held);
        held.clear();
        for (auto& callback : callbacks)
            if (callback) callback();
    }

    // Tests compare these texts exactly, so rewording one breaks them.
    std::vector<std::string> calls;
    std::vector<TaskCallback> held;

private:
    // An empty target gives "nothing", so it can be recorded without being dereferenced.
    static std::string Name(const engine::Handle<engine::GameObject>& target) {
        return target ? target->name() : std::string("nothing");
    }
    void Hold(std::string call, TaskCallback callBack) {
        calls.push_back(std::move(call));
        held.push_back(std::move(callBack));
    }
};

}  // namespace game::testing
