// The kinds of pipeline steps. The numbers are stored in scene files and must
// never change; kind 21 has no task class.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/Fields.h"

namespace game {

// Every value is written out, so inserting or reordering lines cannot shift the others. A new kind
// takes the next free number, 23, and also needs a name in EnumNames, a case in CreateElement and
// a higher upper bound in the TaskElement reader.
enum class TaskType : std::int32_t {
    // Also the kind a TaskElement holds before it is read.
    SwitchInputControl = 0,
    AnimationTrigger = 1,
    AnimationBool = 2,
    SetSpeedMove = 3,
    MoveToPosition = 4,
    MoveToTarget = 5,
    JumpToPosition = 6,
    JumpToTarget = 7,
    MoveToPath = 8,
    ActionAnimation = 9,
    RotateToTarget = 10,
    DeactivateCamera = 11,
    Push = 12,
    DestroyObject = 13,
    MoveWithAnimation = 14,
    SwitchCutSceneUI = 15,
    PlayAnimations = 16,
    RiseActionBegin = 17,
    Wait = 18,
    MoveToNearTarget = 19,
    SwitchObject = 20,
    // CreateElement returns null for this kind, which is separate from PlayAnimations (16). The
    // number stays reserved so that stored entries using it keep their meaning.
    PlayAnimation = 21,
    // The TaskElement reader uses this enumerator as its highest accepted number.
    FallScrimer = 22,
};

// Returns "Wait" for 18, for example, and "unknown" for a value that is not in the table. The view
// refers to a string literal, so it stays valid after the call and the caller owns nothing.
std::string_view TaskTypeName(TaskType type);

}  // namespace game

namespace engine {
// Nothing forces this table to match the enum: a kind left out still compiles, but TaskTypeName
// then reports it as "unknown".
template <>
struct EnumNames<game::TaskType> {
    using T = game::TaskType;
    // TaskTypeName compares values and does not index by number, so the order of the entries is
    // free. It returns the first match, so each kind should appear once.
    static constexpr std::pair<std::string_view, T> values[] = {{"SwitchInputControl", T::SwitchInputControl},
                                                                {"AnimationTrigger", T::AnimationTrigger},
                                                                {"AnimationBool", T::AnimationBool},
                                                                {"SetSpeedMove", T::SetSpeedMove},
                                                                {"MoveToPosition", T::MoveToPosition},
                                                                {"MoveToTarget", T::MoveToTarget},
                                                                {"JumpToPosition", T::JumpToPosition},
                                                                {"JumpToTarget", T::JumpToTarget},
                                                                {"MoveToPath", T::MoveToPath},
                                                                {"ActionAnimation", T::ActionAnimation},
                                                                {"RotateToTarget", T::RotateToTarget},
                                                                {"DeactivateCamera", T::DeactivateCamera},
                                                                {"Push", T::Push},
                                                                {"DestroyObject", T::DestroyObject},
                                                                {"MoveWithAnimation", T::MoveWithAnimation},
                                                                {"SwitchCutSceneUI", T::SwitchCutSceneUI},
                                                                {"PlayAnimations", T::PlayAnimations},
                                                                {"RiseActionBegin", T::RiseActionBegin},
                                                                {"Wait", T::Wait},
                                                                {"MoveToNearTarget", T::MoveToNearTarget},
                                                                {"SwitchObject", T::SwitchObject},
                                                                {"PlayAnimation", T::PlayAnimation},
                                                                {"FallScrimer", T::FallScrimer}};
};
}  // namespace engine
