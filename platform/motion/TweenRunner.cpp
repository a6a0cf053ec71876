#include "platform/motion/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Setters and completion callbacks are game code: what escapes them is logged
// and ends only that tween, so the frame goes on.
void ReportFailure(const GameObject& target, const char* message) {
    Log::Error("Exception in tween on '" + target.name() + "': " + message);
}

template <class F>
bool Guarded(const GameObject& target, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        ReportFailure(target, e.what());
    } catch (...) {
        ReportFailure(target, "unknown exception");
    }
    return false;
}

float Progress(const TweenData& tween, float time01) {
    return tween.curve.Keys().empty() ? Evaluate(tween.ease, time01) : tween.curve.Evaluate(time01);
}

}  // namespace

TweenRunner* TweenRunner::OfCurrentEngine() {
    return Engine::FindCurrentSystem<TweenRunner>();
}

Tween TweenRunner::Add(GameObject& target, float duration, TweenStart start) {
    std::uint32_t index;
    // Slots freed earlier are not reused during the update, so a tween started
    // by a callback never runs in the frame that started it.
    if (!_updating && !_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    auto tween = std::make_unique<TweenData>();
    tween->target = Handle<GameObject>(target);
    tween->start = std::move(start);
    tween->duration = std::max(duration, 0.0f);  // NaN lands on 0 too
    _slots[index].tween = std::move(tween);
    return Tween(index, _slots[index].generation);
}

TweenData* TweenRunner::Find(const Tween& tween) {
    if (tween._index >= _slots.size()) return nullptr;
    Slot& slot = _slots[tween._index];
    if (slot.generation != tween._generation || !slot.tween) return nullptr;
    return slot.tween->phase == TweenPhase::Done ? nullptr : slot.tween.get();
}

int TweenRunner::Kill(const Tween& tween) {
    if (!Find(tween)) return 0;
    Retire(tween._index);
    return 1;
}

template <class Pred>
int TweenRunner::KillWhere(Pred matches) {
    int killed = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        TweenData* tween = _slots[i].tween.get();
        if (tween && tween->phase != TweenPhase::Done && matches(*tween)) {
            Retire(i);
            ++killed;
        }
    }
    return killed;
}

int TweenRunner::KillTarget(const GameObject& target) {
    return KillWhere([&](const TweenData& tween) { return tween.target.Id() == target.id(); });
}

int TweenRunner::KillAll() {
    return KillWhere([](const TweenData&) { return true; });
}

void TweenRunner::LateFrame(float deltaTime) {
    const float unscaledDeltaTime = Time::unscaledDeltaTime();
    _updating = true;
    const std::uint32_t count = static_cast<std::uint32_t>(_slots.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        TweenData* tween = _slots[i].tween.get();
        if (tween && tween->phase != TweenPhase::Done)
            Advance(i, *tween, tween->unscaled ? unscaledDeltaTime : deltaTime);
    }
    _updating = false;
    Sweep();
}

// `tween` stays valid while callbacks add tweens; `_slots` may move, so slots
// are reached by index only.
void TweenRunner::Advance(std::uint32_t index, TweenData& tween, float dt) {
    GameObject* target = tween.target.Get();
    if (!target) {
        Retire(index);
        return;
    }
    if (dt > 0.0f) tween.elapsed += dt;
    if (tween.phase == TweenPhase::Delayed) {
        if (tween.elapsed < tween.delay) return;
        tween.elapsed -= tween.delay;
        tween.phase = TweenPhase::Playing;
        tween.write = tween.start(*target);
    }
    if (tween.elapsed >= tween.duration) {
        Complete(index, tween, *target);
    } else if (!Write(tween, *target, tween.elapsed / tween.duration)) {
        Retire(index);
    }
}

void TweenRunner::Complete(std::uint32_t index, TweenData& tween, GameObject& target) {
    bool written = Write(tween, target, 1.0f);
    if (tween.phase == TweenPhase::Done) return;  // its setter killed it
    auto onComplete = std::move(tween.onComplete);
    Retire(index);  // inactive before the callback, which may start a new tween in its place
    if (written && onComplete) Guarded(target, onComplete);
}

bool TweenRunner::Write(TweenData& tween, GameObject& target, float time01) {
    float progress = Progress(tween, time01);
    return Guarded(target, [&] { tween.write(target, progress); });
}

// The data stays until the sweep: its callbacks may be running right now.
void TweenRunner::Retire(std::uint32_t index) {
    Slot& slot = _slots[index];
    slot.tween->phase = TweenPhase::Done;
    if (++slot.generation == 0) slot.generation = 1;
    ++_retiredCount;
}

void TweenRunner::Sweep() {
    if (_retiredCount == 0) return;
    _retiredCount = 0;
    std::vector<std::unique_ptr<TweenData>> retired;
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (slot.tween && slot.tween->phase == TweenPhase::Done) {
            retired.push_back(std::move(slot.tween));
            _free.push_back(i);
        }
    }
    // Released last: what the callbacks captured may call back into the runner.
}

}  // namespace engine
