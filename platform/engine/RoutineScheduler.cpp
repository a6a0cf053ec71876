#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // A routine stopped from inside this child goes no further: the awaiting routines are not resumed.
    const bool stopped = p.entry && p.entry->Over();
    if (p.continuation && !stopped) return p.continuation;
    if (p.entry) p.entry->state = RoutineState::Ending;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (continuation) {
        error = std::current_exception();
        return;
    }
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine " + (entry ? entry->label : std::string("?")) + " failed: " + what);
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineEntry* entry = parent.promise().entry;
    if (entry && entry->Over()) return std::noop_coroutine();  // stopped: no child starts
    auto& p = child.handle().promise();
    p.entry = entry;
    p.continuation = parent;
    return child.handle();
}

void Routine::ChildAwaiter::await_resume() {
    if (child.Valid() && child.handle().promise().error)
        std::rethrow_exception(child.handle().promise().error);
}

namespace {
bool HasCondition(WaitKind kind) {
    return kind == WaitKind::Until || kind == WaitKind::While;
}
}  // namespace

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()>&& condition) {
    RoutineEntry* e = h.promise().entry;
    if (!e) {
        Log::Error("A routine waited without being started by StartRoutine; it will never resume");
        return;
    }
    const TimeState& clock = detail::Clock();
    e->current = h;
    e->wait.kind = kind;
    if (kind == WaitKind::Fixed) ++*e->fixedWaits;
    if (HasCondition(kind)) e->wait.condition = std::move(condition);
    e->wait.until = kind == WaitKind::Scaled     ? clock.time + seconds
                    : kind == WaitKind::Unscaled ? clock.unscaledTime + seconds
                                                 : 0.0;
    e->suspendFrame = clock.frameCount;
    e->suspendFixedStep = clock.fixedStepCount;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, HandleId owner, std::string label) {
    if (!routine.Valid()) return {};
    auto owned = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *owned;
    e.handle = {_entries.Insert(std::move(owned))};
    e.owner = owner;
    e.label = std::move(label);
    e.root = std::move(routine);
    e.root.handle().promise().entry = &e;
    e.fixedWaits = &_fixedWaits;
    e.current = e.root.handle();
    _order.push_back(&e);
    const RoutineHandle handle = e.handle;
    Resume(e);
    if (e.Over() && !_iterating) Sweep();
    return handle;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.state = RoutineState::Running;
    ClearWait(e);
    e.current.resume();
    const bool ended = e.state == RoutineState::Ending;
    e.state = RoutineState::Waiting;
    if (ended) End(e);  // out of the resume, so the frame may be freed now
}

// Only a condition wait holds a condition, so the others leave it untouched.
void RoutineScheduler::ClearWait(RoutineEntry& e) {
    if (e.wait.kind == WaitKind::Fixed) --_fixedWaits;
    if (HasCondition(e.wait.kind)) e.wait.condition = nullptr;
    e.wait.kind = WaitKind::None;
}

void RoutineScheduler::End(RoutineEntry& e) {
    ClearWait(e);
    if (e.state == RoutineState::Running) {
        e.state = RoutineState::Ending;  // a running frame is freed once it suspends
        return;
    }
    e.state = RoutineState::Ended;
    ++_ended;
    e.root.Reset();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineEntry* e = _entries.Find(handle.id); e && !e->Over()) End(*e);
}

void RoutineScheduler::StopOwnedBy(HandleId owner) {
    if (owner.IsNull()) return;
    for (size_t i = 0; i < _order.size(); ++i) {
        RoutineEntry& e = *_order[i];
        if (e.owner == owner && !e.Over()) End(e);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineEntry* e = _entries.Find(handle.id);
    return e && !e->Over();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_order.begin(), _order.end(), [](const RoutineEntry* e) { return !e->Over(); }));
}

namespace {
// How many routines ahead of the one resumed the loop starts fetching their entries, and, once
// those are near, the frames they resume.
constexpr size_t kFetchAhead = 32;
constexpr size_t kFetchFrameAhead = 8;

// The clocks and the end of a timed wait compare as `Time` reads them, in single precision, so a
// wait ends on the frame a script comparing `Time::time()` with the same end would see.
bool ReadsAsReached(double clock, double end) {
    return static_cast<float>(clock) >= static_cast<float>(end);
}
}  // namespace

bool RoutineScheduler::Ready(RoutineEntry& e, bool fixedPhase) {
    const TimeState& clock = detail::Clock();
    if (fixedPhase) return e.wait.kind == WaitKind::Fixed && clock.fixedStepCount > e.suspendFixedStep;
    if (clock.frameCount <= e.suspendFrame) return false;
    switch (e.wait.kind) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::Scaled:
            return ReadsAsReached(clock.time, e.wait.until);
        case WaitKind::Unscaled:
            return ReadsAsReached(clock.unscaledTime, e.wait.until);
        case WaitKind::Until:
            return e.wait.condition();
        case WaitKind::While:
            return !e.wait.condition();
        case WaitKind::Fixed:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeReady(bool fixedPhase) {
    ++_iterating;
    const size_t count = _order.size();  // routines started now wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        // Entries and routine frames lie apart on the heap: fetching ahead hides most of the wait
        // for memory, the entry first, then, once it is near, the frame it resumes.
        if (i + kFetchAhead < count) __builtin_prefetch(_order[i + kFetchAhead]);
        if (i + kFetchFrameAhead < count) __builtin_prefetch(_order[i + kFetchFrameAhead]->current.address());
        RoutineEntry& e = *_order[i];
        if (e.state != RoutineState::Waiting) continue;
        // A fixed step passes over the many routines that wait for frames. An owner's release
        // ends its routines (StopOwnedBy), so no owner is looked up here.
        if (fixedPhase && e.wait.kind != WaitKind::Fixed) continue;
        bool ready = false;
        try {
            ready = Ready(e, fixedPhase);
        } catch (const std::exception& ex) {
            Log::Error("Routine " + e.label + " failed in its wait condition: " + ex.what());
            End(e);
            continue;
        }
        if (ready) Resume(e);
    }
    --_iterating;
    if (!_iterating) Sweep();
}

void RoutineScheduler::ResumeFrame() {
    ResumeReady(false);
}

// Most routines wait for frames; a fixed step without a routine that waits for one passes them by.
void RoutineScheduler::ResumeFixedStep() {
    if (_fixedWaits > 0) ResumeReady(true);
}

void RoutineScheduler::Sweep() {
    if (_ended == 0) return;
    _ended = 0;
    std::erase_if(_order, [this](RoutineEntry* e) {
        if (e->state != RoutineState::Ended) return false;
        _entries.Release(e->handle.id);
        return true;
    });
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < _order.size(); ++i)
        if (!_order[i]->Over()) End(*_order[i]);
    if (!_iterating) Sweep();
}

}  // namespace engine
