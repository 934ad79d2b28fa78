// SPDX-License-Identifier: MIT
#pragma once
#include <coroutine>

#include "platform/Task.h"

namespace kit {

// Keeps a run of short steps on its stated times. A scheduler wait counts
// from the frame the step resumed in, so ten waits of 0.01 s take ten
// frames; a timeline counts from its own start, and a step already due by
// the current frame does not wait at all: one frame runs every step due.
//
//   kit::Timeline line(Sequences());
//   for (int alpha = 15; ...; alpha += 15) { Draw(alpha); co_await line.After(0.01); }
class Timeline {
public:
    explicit Timeline(Scheduler& scheduler) : scheduler_(scheduler), at_(scheduler.Now()) {}

    struct Awaiter {
        Scheduler::WaitAwaiter wait;
        bool due;
        bool await_ready() const noexcept { return due; }
        void await_suspend(std::coroutine_handle<> h) { wait.await_suspend(h); }
        void await_resume() const noexcept {}
    };
    // Moves the timeline on by `seconds`; waits only if that moment is still ahead.
    Awaiter After(double seconds) {
        at_ += seconds;
        // A microsecond of slack, so a step due exactly on a frame is not put
        // off to the next one by rounding.
        const double wake = at_ - 1e-6;
        return {Scheduler::WaitAwaiter{&scheduler_, wake}, wake <= scheduler_.Now()};
    }

private:
    Scheduler& scheduler_;
    double at_;
};

}  // namespace kit
