// Runs every tween of the engine once per frame, after LateUpdate. A tween is
// bound to a target object: it dies with it, without completing. A tween
// started during a frame advances by that frame's time already, so it has
// ended by the time a wait of its length, started beside it, is over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/motion/AnimationCurve.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tween.h"

namespace engine {

// Writes the tween's value into its target for a progress that is 0 at the
// start and exactly 1 at the end (eases that overshoot leave [0, 1] between).
using TweenWriter = std::function<void(GameObject& target, float progress)>;
// Called once, when the tween starts to play: reads the start values from the
// target and returns the writer.
using TweenStart = std::function<TweenWriter(GameObject& target)>;

enum class TweenPhase { Delayed, Playing, Done };

struct TweenData {
    Handle<GameObject> target;
    TweenStart start;
    TweenWriter write;
    std::function<void()> onComplete;
    AnimationCurve curve;  // without keys, `ease` shapes the progress
    Ease ease = kDefaultTweenEase;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    bool unscaled = false;
    TweenPhase phase = TweenPhase::Delayed;
};

class TweenRunner final : public EngineSystem {
public:
    // The current engine's runner; null when there is no engine or it has none yet.
    static TweenRunner* OfCurrentEngine();

    // Negative durations count as 0: such a tween jumps to its end at its first update.
    Tween Add(GameObject& target, float duration, TweenStart start);

    // The tween's data while it is active, else null.
    TweenData* Find(const Tween& tween);

    // Kills without completing; each returns how many tweens it killed.
    int Kill(const Tween& tween);
    int KillTarget(const GameObject& target);
    int KillAll();

    void LateFrame(float deltaTime) override;

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<TweenData> tween;  // stable while callbacks add tweens
    };

    template <class Pred>
    int KillWhere(Pred matches);
    void Advance(std::uint32_t index, TweenData& tween, float dt);
    void Complete(std::uint32_t index, TweenData& tween, GameObject& target);
    bool Write(TweenData& tween, GameObject& target, float time01);
    void Retire(std::uint32_t index);
    void Sweep();

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::uint32_t _retiredCount = 0;  // since the last sweep
    bool _updating = false;
};

}  // namespace engine
