#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Handle.h"

namespace Vessa::Engine {

class Wait;

namespace Detail {

struct Fiber;

/// What the scheduler knows of one coroutine in a chain of awaits.
struct Frame {
    Frame() = default;
    /// A method of a node or component ends with that object, whoever awaits it.
    template <class Self, class... Rest>
        requires std::convertible_to<Self*, const Object*>
    explicit Frame(Self& self, Rest&...) : owner(static_cast<const Object&>(self).GetLife()) {}

    struct Return {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().Leave();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    /// Each of these returns the coroutine that runs next.
    std::coroutine_handle<> Enter(Frame& child);
    std::coroutine_handle<> Leave() noexcept;
    /// True when the coroutine has to suspend.
    bool Await(Wait& wait);

    std::coroutine_handle<> coroutine;
    Fiber* fiber = nullptr;
    Frame* caller = nullptr;
    Frame** holder = nullptr;  ///< Where the task that the caller awaits keeps this frame.
    Life owner;
    std::exception_ptr failure;
};

template <class T>
struct ResultFrame : Frame {
    using Frame::Frame;
    void return_value(T value) { result = std::move(value); }
    T Take() { return result ? std::move(*result) : T{}; }
    std::optional<T> result;
};

template <>
struct ResultFrame<void> : Frame {
    using Frame::Frame;
    void return_void() {}
    void Take() {}
};

}  // namespace Detail

/// A coroutine that spans frames. It does nothing until it is awaited or started on a component.
///
/// Awaiting it runs it as part of the caller and hands its exception on. If it is a method of an
/// object that is destroyed meanwhile, it ends there and the caller goes on with `T{}`.
/// Take arguments by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard("await it, or start it with StartRoutine or StartTask")]] Task {
public:
    struct promise_type : Detail::ResultFrame<T> {
        using Detail::ResultFrame<T>::ResultFrame;
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) _frame->coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _frame->holder = &_frame;
        return caller.promise().Enter(*_frame);
    }
    T await_resume() {
        if (!_frame) return T();
        if (_frame->failure) std::rethrow_exception(_frame->failure);
        return static_cast<promise_type*>(_frame)->Take();
    }

    /// Hands the coroutine over to the scheduler.
    Detail::Frame* Release() { return std::exchange(_frame, nullptr); }

private:
    explicit Task(promise_type* frame) : _frame(frame) {}
    Detail::Frame* _frame;
};

using Routine = Task<void>;

/// Something a routine can `co_await`; it is asked once a frame whether it is over.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool Over() const = 0;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) {
        return waiting.promise().Await(*this);
    }
    void await_resume() const noexcept {}
};

class [[nodiscard]] NextFrame : public Wait {
public:
    NextFrame();
    bool Over() const override;

private:
    long long _frame;
};

/// Waits for game time, and always until the next frame at least.
class [[nodiscard]] Seconds : public NextFrame {
public:
    explicit Seconds(float seconds);
    bool Over() const override;

private:
    double _end;
};

/// Waits for time that ignores the time scale.
class [[nodiscard]] RealSeconds : public NextFrame {
public:
    explicit RealSeconds(float seconds);
    bool Over() const override;

private:
    double _end;
};

/// Waits until a condition holds; not at all when it holds already.
class [[nodiscard]] Until : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool Over() const override { return _condition(); }

private:
    std::function<bool()> _condition;
};

/// A started routine or task. Dropping the job leaves it running; awaiting it waits for its end,
/// however that comes. An empty job is done.
class Job {
public:
    Job() = default;
    explicit Job(std::shared_ptr<Detail::Fiber> fiber) : _fiber(std::move(fiber)) {}

    bool Done() const;
    bool Running() const { return !Done(); }
    /// Ends it where it waits; one that is running right now stops at its next wait.
    void Cancel() const;

    Until operator co_await() const {
        return Until([job = *this] { return job.Done(); });
    }

private:
    std::shared_ptr<Detail::Fiber> _fiber;
};

/// A bundle of routines, tasks and tweens that end together. It can be used again after `Cancel`.
/// Nothing joins a scope by itself: see `Component::StartRoutine`, `Component::SetScope`, `Tween::In`.
class Scope : public Object {
public:
    ~Scope() override { Cancel(); }
    void Cancel();
};

}  // namespace Vessa::Engine
