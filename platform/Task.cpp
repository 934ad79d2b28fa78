// SPDX-License-Identifier: MIT
#include "platform/Task.h"

#include <algorithm>

void Scheduler::Start(Task task) {
    if (task.Done()) return;
    auto h = task.handle_;
    roots_.push_back(std::move(task));
    h.resume();
    if (h.promise().error) {
        // Copied out because Reap destroys the frame that holds it.
        auto err = h.promise().error;
        Reap();
        std::rethrow_exception(err);
    }
    Reap();
}

void Scheduler::Tick(double dt) {
    now_ += dt;
    // Resume only those due now; sequences that wait again re-register.
    std::vector<Sleeper> due;
    auto it = std::stable_partition(sleepers_.begin(), sleepers_.end(), [this](const Sleeper& s) { return s.wakeAt > now_; });
    due.assign(it, sleepers_.end());
    sleepers_.erase(it, sleepers_.end());
    for (auto& s : due) {
        s.handle.resume();
        for (auto& r : roots_)
            if (r.handle_ && r.handle_.done() && r.handle_.promise().error) {
                auto err = r.handle_.promise().error;
                r.handle_.promise().error = nullptr;
                Reap();
                std::rethrow_exception(err);
            }
    }
    Reap();
}

void Scheduler::Reap() {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](const Task& t) { return t.Done(); }), roots_.end());
}

void Scheduler::Clear() {
    sleepers_.clear();
    roots_.clear();  // destroying a root frame destroys the child tasks it holds
}

bool Scheduler::Idle() const { return roots_.empty(); }
