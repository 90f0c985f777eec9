#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> awaiter = std::noop_coroutine();
    std::exception_ptr error;

    struct ResumeAwaiter : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().awaiter;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> result;
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine that runs on the main thread once it is awaited or handed to `StartRoutine`. Its result or
/// exception reaches whoever awaits it. Take its arguments by value: references do not outlive the first
/// wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const noexcept { return _frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept {
        _frame.promise().awaiter = awaiter;
        return _frame;
    }
    T await_resume() {
        if (_frame.promise().error) {
            std::rethrow_exception(_frame.promise().error);
        }
        return _frame.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// What a routine can wait for, besides another Task. Every wait lasts at least until the next chance to
/// resume.
struct Pause {
    /// Where in the frame the routine goes on.
    enum class Point { AfterUpdate, EndOfFrame };

    Point point = Point::AfterUpdate;
    double seconds = 0;  ///< Of scaled time.

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) const;
    void await_resume() const noexcept {}
};

inline Pause NextFrame() {
    return {};
}
/// After the late updates and the drawing of this frame.
inline Pause EndOfFrame() {
    return {Pause::Point::EndOfFrame};
}
inline Pause WaitSeconds(double seconds) {
    return {Pause::Point::AfterUpdate, seconds};
}

}  // namespace engine
