#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "engine/core/method_key.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {

/// Runs delayed calls and routines, and ends them with their owners. Components reach it through `Invoke` and
/// `StartRoutine`. What has no owner (an unset handle) lasts for the run, across scene changes.
class Scheduler {
public:
    void CallLater(Handle owner, MethodKey key, double delay, std::function<void()> call);
    void CancelCalls(Handle owner);
    void CancelCalls(Handle owner, MethodKey key);

    /// Runs the task at once, up to its first wait.
    void Start(Handle owner, Task<> task);
    void StopRoutines(Handle owner);

    /// Makes the calls that are due, in the order of their times.
    void RunCalls();
    void ResumeRoutines(Pause::Point point);
    /// Lets go of everything whose owner is destroyed. Must not be called from a call or a routine.
    void Sweep();

private:
    friend Pause;

    struct Call {
        Handle owner;
        MethodKey key;
        double time;
        uint64_t serial;
        std::function<void()> call;
    };

    struct Routine {
        Handle owner;
        Task<> task;
        std::coroutine_handle<> next;
        Pause pause;
        double wakeTime = 0;
        int64_t pausedAt = 0;  ///< The frame in which it began to wait.
        bool ended = false;

        bool IsOver() const { return ended || (owner.IsSet() && !owner.IsAlive()); }
    };

    void Resume(Routine& routine);

    std::list<Call> _calls;  ///< By time, then by serial.
    std::list<Routine> _routines;
    Routine* _running = nullptr;
    uint64_t _serial = 0;
};

/// Starts a routine that belongs to no component, and so goes on when the scene changes.
void StartDetached(Task<> task);

}  // namespace engine
