// Keeps the running routines in start order and resumes those whose wait is over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

struct RoutineEntry {
    std::uint64_t id = 0;
    HandleId owner;  // null for run-long tasks
    std::string label;
    Routine root;
    std::coroutine_handle<> current;
    Wait wait;
    std::uint64_t suspendFrame = 0;
    std::uint64_t suspendFixedStep = 0;
    bool running = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();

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
    bool Ready(RoutineEntry& entry, bool fixedPhase);
    void ResumeReady(bool fixedPhase);
    void Sweep();

    std::vector<std::unique_ptr<RoutineEntry>> _entries;
    std::uint64_t _nextId = 1;
    int _iterating = 0;
};

}  // namespace engine
