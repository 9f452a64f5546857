#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/Namespace.h"

namespace Vessa::Engine {

/// A shared flag that tells whether an object still exists. Main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) : _flag(other._flag) {
        if (_flag) ++_flag->references;
    }
    Life(Life&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_flag, other._flag);
        return *this;
    }
    ~Life() {
        if (_flag && --_flag->references == 0) delete _flag;
    }

    bool Alive() const { return _flag && _flag->alive; }
    /// True when it watched an object that is gone; one that watches nothing never ends.
    bool Ended() const { return _flag && !_flag->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;
    struct Flag {
        int references = 1;
        bool alive = true;
    };
    Flag* _flag = nullptr;
};

/// Something that handles, listeners, routines and tweens can be tied to.
class Object {
public:
    Object() { _life._flag = new Life::Flag; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    const Life& GetLife() const { return _life; }

protected:
    void EndLife() { _life._flag->alive = false; }

private:
    Life _life;
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads empty once its target is gone. Dereferencing an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->GetLife() : Life()) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.Alive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.Alive()) ThrowEmptyHandle();
        return _target;
    }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace Vessa::Engine
