// SPDX-License-Identifier: MIT
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <vector>

// Timed sequences as coroutines stepped by the frame clock.
//
//   Task Fade(Scheduler& s) { for (...) { ...; co_await s.Wait(0.01f); } }
//   scheduler.Start(Fade(scheduler));
//
// A sequence runs synchronously until its first wait. Waits resume on the
// first frame whose accumulated time reaches the wake time, so a wait shorter
// than a frame still costs one frame (as a fixed wait does on the phone).
// Tasks can await other tasks. Destroying the scheduler destroys every
// sequence still waiting (a screen's sequences die with the screen).
class Scheduler;

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a task runs it as a child; the parent continues when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class Scheduler;
    std::coroutine_handle<promise_type> handle_;
};

class Scheduler {
public:
    struct WaitAwaiter {
        Scheduler* scheduler;
        double wakeAt;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { scheduler->sleepers_.push_back({h, wakeAt}); }
        void await_resume() const noexcept {}
    };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { Clear(); }

    // Starts a sequence now (it runs until its first wait).
    void Start(Task task);
    // Suspends the calling sequence for at least `seconds` of frame time.
    WaitAwaiter Wait(double seconds) { return {this, now_ + seconds}; }
    // Suspends until the next frame.
    WaitAwaiter NextFrame() { return {this, now_}; }
    // Advances frame time and resumes every sequence whose wait is over.
    void Tick(double dt);
    // Ends every running sequence.
    void Clear();
    bool Idle() const;
    double Now() const { return now_; }

private:
    struct Sleeper {
        std::coroutine_handle<> handle;
        double wakeAt;
    };
    void Reap();
    double now_ = 0;
    std::vector<Sleeper> sleepers_;
    std::vector<Task> roots_;
};
