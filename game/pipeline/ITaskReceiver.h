// What a pipeline's tasks act on: normally the player character. Every
// callback passed to an operation is called once, when the requested movement
// or action has ended; an action's first callback comes at its action moment,
// before the second.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/motion/SplinePath.h"
#include "platform/physics/Rigidbody.h"

namespace game {

enum class AnimationTriggerType : std::int32_t { idle = 0, move = 1 };

enum class ActionAnimationType : std::int32_t {
    take = 0,
    openDoor = 1,
    push = 2,
    takeFromfloo = 3,
    jump = 4,
    attack = 5
};

using TaskCallback = std::function<void()>;

class ITaskReceiver {
public:
    virtual ~ITaskReceiver() = default;

    // The component that is the receiver, so that holders can keep a weak handle to it.
    virtual engine::Component& ReceiverComponent() = 0;

    virtual engine::Transform& GetTransform() = 0;
    virtual engine::Rigidbody* GetBody() = 0;
    virtual void SwitchInputControl(bool state) = 0;
    virtual void SetAnimationTrigger(AnimationTriggerType triggetType) = 0;
    virtual void SetAnimationBool(std::string_view boolName, bool boolValue) = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void MoveToPosition(engine::Vec3 position, float speed, TaskCallback callBack) = 0;
    virtual void MoveToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack,
                              float distanceStop) = 0;
    virtual void JumpToPosition(engine::Vec3 position, float speed, TaskCallback callBack) = 0;
    virtual void JumpToTarget(engine::Handle<engine::GameObject> target, float speed,
                              TaskCallback callBack) = 0;
    virtual void MoveToPath(engine::Handle<engine::SplinePath> path, float speed, TaskCallback callBack) = 0;
    virtual void ActionAnimation(ActionAnimationType actionType, TaskCallback actionCompleteCallBack,
                                 TaskCallback completeCallBack) = 0;
    virtual void RotateToTarget(engine::Handle<engine::GameObject> target, TaskCallback callBack) = 0;
    virtual void SwitchCutsceneUI(bool state) = 0;
};

// A receiver held weakly: reads null once the receiver's component is gone.
class ReceiverRef {
public:
    ReceiverRef() = default;
    explicit ReceiverRef(ITaskReceiver* receiver)
        : _receiver(receiver), _component(receiver ? &receiver->ReceiverComponent() : nullptr) {}
    ITaskReceiver* Get() const { return _component ? _receiver : nullptr; }

private:
    ITaskReceiver* _receiver = nullptr;
    engine::Handle<engine::Component> _component;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::AnimationTriggerType> {
    static constexpr std::pair<std::string_view, game::AnimationTriggerType> values[] = {
        {"idle", game::AnimationTriggerType::idle}, {"move", game::AnimationTriggerType::move}};
};
template <>
struct EnumNames<game::ActionAnimationType> {
    using T = game::ActionAnimationType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"take", T::take}, {"openDoor", T::openDoor}, {"push", T::push}, {"takeFromfloo", T::takeFromfloo},
        {"jump", T::jump}, {"attack", T::attack}};
};
}  // namespace engine
