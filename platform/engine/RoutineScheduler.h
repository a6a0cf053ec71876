// Keeps the running routines in start order and resumes those whose wait is over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SlotMap.h"

namespace engine {

// Where a routine is in its life; only the scheduler moves it.
enum class RoutineState : std::uint8_t {
    Waiting,  // suspended on its wait
    Running,  // inside a resume
    Ending,   // ended while it runs: its frame is freed once it suspends
    Ended,    // its frame is freed; the entry goes at the next sweep
};

// What each frame reads and writes comes first, so that a resume mostly stays in one cache line.
struct RoutineEntry {
    RoutineState state = RoutineState::Waiting;
    std::coroutine_handle<> current;
    std::uint64_t suspendFrame = 0;
    std::uint64_t suspendFixedStep = 0;
    Wait wait;
    HandleId owner;             // null for run-long tasks
    int* fixedWaits = nullptr;  // the scheduler's count of routines waiting for a fixed step
    RoutineHandle handle;
    std::string label;
    Routine root;

    bool Over() const { return state == RoutineState::Ending || state == RoutineState::Ended; }
};

class RoutineScheduler {
public:
    // `world` is the serial of the engine whose components own the routines.
    explicit RoutineScheduler(std::uint32_t world) : _entries(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first wait before returning.
    RoutineHandle Start(Routine routine, HandleId owner, std::string label);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(HandleId owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    void ResumeFrame();
    void ResumeFixedStep();
    void StopAll();

private:
    void Resume(RoutineEntry& entry);
    void End(RoutineEntry& entry);
    void ClearWait(RoutineEntry& entry);
    bool Ready(RoutineEntry& entry, bool fixedPhase);
    void ResumeReady(bool fixedPhase);
    void Sweep();

    SlotMap<RoutineEntry> _entries;
    std::vector<RoutineEntry*> _order;  // start order
    int _iterating = 0;
    int _fixedWaits = 0;     // routines whose wait is for a fixed step
    std::size_t _ended = 0;  // entries ended since the last sweep
};

}  // namespace engine
