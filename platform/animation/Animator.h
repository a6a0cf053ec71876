// An animation state machine reduced to what the props need: named states, one
// of which plays (started at a normalised time), a playback speed, and
// parameters that are kept for whoever reads them. A state with a clip moves
// on by the clip's length; a state without one keeps its time.
//   {"type": "Animator", "fields": {"states": [{"name": "Swing", "clip": "LampSwing"}],
//                                   "defaultState": "Swing", "speed": 1}}
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/ClipAsset.h"
#include "platform/engine/Fields.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const ClipAsset> clip;

    static void DeclareFields(Fields<AnimatorState>& f) {
        f("name", &AnimatorState::name);
        f("clip", &AnimatorState::clip);
    }
};

class Animator final : public AnimatedComponent {
public:
    static void DeclareFields(Fields<Animator>& f) {
        f("states", &Animator::_states);
        f("defaultState", &Animator::_defaultState);
        f("speed", &Animator::_speed);
    }

    // Starts the default state (the first one when none is named).
    void Awake() override;

    // An unknown state or a layer other than 0 is reported and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    // The playing state's name; empty before any state played.
    const std::string& currentState() const { return _current; }
    // Counts the passes of a looping clip; stops at 1 for one that does not loop.
    float normalizedTime() const { return _normalizedTime; }
    bool HasState(std::string_view stateName) const { return Find(stateName) != nullptr; }

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // A trigger stays set until it is reset.
    void SetTrigger(std::string_view name) { _triggers.emplace(name); }
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const { return _triggers.contains(name); }
    void SetBool(std::string_view name, bool value) { _bools.insert_or_assign(std::string(name), value); }
    bool GetBool(std::string_view name) const { return Get(_bools, name); }
    void SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }
    float GetFloat(std::string_view name) const { return Get(_floats, name); }
    void SetInteger(std::string_view name, int value) { _integers.insert_or_assign(std::string(name), value); }
    int GetInteger(std::string_view name) const { return Get(_integers, name); }

    void Advance(float dt) override;

private:
    const AnimatorState* Find(std::string_view stateName) const;

    // An unset parameter reads as its type's zero.
    template <class V>
    static V Get(const std::map<std::string, V, std::less<>>& values, std::string_view name) {
        auto it = values.find(name);
        return it == values.end() ? V{} : it->second;
    }

    std::vector<AnimatorState> _states;
    std::string _defaultState;
    float _speed = 1.0f;

    std::string _current;
    float _normalizedTime = 0.0f;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _integers;
};

}  // namespace engine
