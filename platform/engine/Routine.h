// Routines: C++20 coroutines that wait on game time, frames, fixed steps or
// conditions. A routine belongs to the component (or task owner) that started
// it and ends with it. Parameters are taken by value; no capturing lambda is
// itself a routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/engine/Handle.h"

namespace engine {

struct RoutineEntry;

struct RoutineHandle {
    HandleId id;
    constexpr bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return !id.IsNull(); }
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle handle() const { return _handle; }
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    // `co_await Child()` runs the child at once and resumes when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle _handle;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

enum class WaitKind : std::uint8_t { None, Frame, Scaled, Unscaled, Fixed, Until, While };

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;  // clock value for timed waits
    std::function<bool()> condition;
};

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()>&& condition);
}

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SuspendOn(h, kind, seconds, std::move(condition)); }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time (frozen while the time scale is 0); 0 still yields one frame.
inline WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::Scaled, seconds, {}}; }
inline WaitAwaiter WaitUnscaledSeconds(float seconds) { return {WaitKind::Unscaled, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::Frame, 0.0, {}}; }
inline WaitAwaiter NextFixedStep() { return {WaitKind::Fixed, 0.0, {}}; }
// Checked once per frame from the next frame on, never at once.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0.0, std::move(condition)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> condition) { return {WaitKind::While, 0.0, std::move(condition)}; }

}  // namespace engine
