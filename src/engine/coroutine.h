#pragma once
// Resumable routines as C++20 coroutines: `co_await WaitForSeconds{1}` waits in game time,
// `co_await request` waits for a read request. The scheduler resumes them on the main thread.
// This is the one place that uses the coroutine types (std_coroutine.h).
#include <exception>
#include <memory>
#include <utility>

#include "engine/std_coroutine.h"

namespace engine {

struct ReadRequest;

struct WaitForSeconds {
    double seconds = 0;
};

class Routine {
public:
    struct promise_type {
        double waitSeconds = 0;                  // seconds asked for at the last suspension
        std::shared_ptr<ReadRequest> request;    // or a request to wait for
        std::exception_ptr error;

        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        co::suspend_always await_transform(WaitForSeconds w) {
            waitSeconds = w.seconds;
            request.reset();
            return {};
        }
        co::suspend_always await_transform(std::shared_ptr<ReadRequest> r) {
            waitSeconds = 0;
            request = std::move(r);
            return {};
        }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    promise_type& promise() const { return handle_.promise(); }
    // Runs the routine up to its next wait (or its end); rethrows what the step threw.
    void Step() {
        handle_.resume();
        if (auto e = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(e);
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
