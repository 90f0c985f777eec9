/*
 * Keeps a list of delayed calls and a list of suspended coroutines, and works through them in
 * `RunCalls` and `ResumeRoutines`. A routine that awaits a `Pause` writes its frame, wake time and
 * frame number into the record that `_running` points to, and `ResumeRoutines` later decides by
 * that record whether to go on. `StopRoutines` only marks records, which are removed after the
 * loop or in `Sweep`, so a routine can stop itself while it runs.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/service.h"

namespace engine {
namespace {

/// Delays arrive as floats, so that "0.1 s" is a hair more than six frames.
constexpr double timeSlack = 1e-5;

}  // namespace

// Needs `_running`, so only a coroutine that `Resume` has set going can await a `Pause`. The frame
// may be that of a nested task, and the routine then goes on there, not in its outermost task.
void Pause::await_suspend(std::coroutine_handle<> frame) const {
    Scheduler::Routine& routine = *Service<Scheduler>()._running;
    routine.next = frame;
    routine.pause = *this;
    routine.wakeTime = Time::Now() + seconds;
    routine.pausedAt = Time::FrameCount();
}

void Scheduler::CallLater(Handle owner, MethodKey key, double delay, std::function<void()> call) {
    const double time = Time::Now() + (delay > 0 ? delay : 0);
    // Searching from the back puts a new call behind those of equal time: with 1, 2, 2, 3 waiting,
    // another 2 goes before the 3.
    const auto earlier = std::find_if(_calls.rbegin(), _calls.rend(),
                                      [time](const Call& other) { return other.time <= time; });
    _calls.insert(earlier.base(), {owner, key, time, _serial++, std::move(call)});
}

void Scheduler::CancelCalls(Handle owner) {
    _calls.remove_if([&](const Call& call) { return call.owner == owner; });
}

void Scheduler::CancelCalls(Handle owner, MethodKey key) {
    _calls.remove_if([&](const Call& call) { return call.owner == owner && call.key == key; });
}

void Scheduler::RunCalls() {
    // A call that is asked for meanwhile waits for the next frame, or one without a delay could repeat for
    // ever.
    const uint64_t firstNew = _serial;
    while (true) {
        // The search starts over each time, because the call just made may have added or cancelled
        // others.
        const auto next =
            std::ranges::find_if(_calls, [&](const Call& call) { return call.serial < firstNew; });
        if (next == _calls.end() || next->time > Time::Now() + timeSlack) {
            return;
        }
        // Taken off the list before it is made, so that it can cancel its owner's calls without
        // destroying the function that is running.
        const Call due = std::move(*next);
        _calls.erase(next);
        if (!due.owner.IsSet() || due.owner.IsAlive()) {
            Guard(due.owner, due.call);
        }
    }
}

void Scheduler::Start(Handle owner, Task<> task) {
    const auto first = task.await_suspend(std::noop_coroutine());
    Resume(_routines.emplace_back(Routine{owner, std::move(task), first}));
}

void Scheduler::StopRoutines(Handle owner) {
    for (Routine& routine : _routines) {
        routine.ended = routine.ended || routine.owner == owner;
    }
}

void Scheduler::ResumeRoutines(Pause::Point point) {
    const auto waitsHere = [&](const Routine& routine) {
        // A `NextFrame` awaited in frame 7 goes on in frame 8 at the earliest, while an
        // `EndOfFrame` may still go on in frame 7.
        const bool waitedLongEnough =
            point == Pause::Point::EndOfFrame || routine.pausedAt < Time::FrameCount();
        return routine.pause.point == point && waitedLongEnough &&
               routine.wakeTime <= Time::Now() + timeSlack;
    };
    auto routine = _routines.begin();
    // Counting from the size at the start leaves out routines that are appended during the loop.
    for (size_t left = _routines.size(); left > 0; --left, ++routine) {
        if (!routine->IsOver() && waitsHere(*routine)) {
            Resume(*routine);
        }
    }
    _routines.remove_if(std::mem_fn(&Routine::IsOver));
}

void Scheduler::Sweep() {
    _routines.remove_if(std::mem_fn(&Routine::IsOver));
    _calls.remove_if([](const Call& call) { return call.owner.IsSet() && !call.owner.IsAlive(); });
}

void Scheduler::Resume(Routine& routine) {
    // A routine may start another while it runs. Without putting `outer` back, its next pause
    // would be written into the wrong record.
    Routine* const outer = std::exchange(_running, &routine);
    routine.next.resume();
    _running = outer;
    if (routine.task.await_ready()) {
        routine.ended = true;
        Guard(routine.owner, [&] { routine.task.await_resume(); });
    }
}

void StartDetached(Task<> task) {
    Service<Scheduler>().Start({}, std::move(task));
}

}  // namespace engine
