#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Values that tell their listeners when they are set. A copy of a property has its own value but
/// shares the listeners.
namespace Vessa::Property {

/// What `AddListener` returns and `RemoveListener` takes.
enum class ListenerId {};

/// Callbacks, called in the order in which they were added. Changing the list from one of them throws.
template <class T>
class ListenerList {
public:
    using Callback = std::function<void(const T&)>;

    ListenerId AddListener(Callback callback) {
        const ListenerId id{shared_->nextId++};
        Editable().emplace(id, std::move(callback));
        return id;
    }

    void RemoveListener(ListenerId id) { Editable().erase(id); }

    void NotifyListeners(const T& property) const {
        struct Walk {
            int& depth;
            ~Walk() { --depth; }
        } const walk{++shared_->walks};
        for (const auto& [id, callback] : shared_->callbacks) callback(property);
    }

private:
    struct Shared {
        std::map<ListenerId, Callback> callbacks;
        int nextId = 0;
        int walks = 0;
    };

    std::map<ListenerId, Callback>& Editable() {
        if (shared_->walks > 0)
            throw std::logic_error("A property's listeners were changed while it notified them");
        return shared_->callbacks;
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

/// What all properties have in common; `Self` is the kind that listeners receive.
template <class Self, class Value>
class Observable {
public:
    explicit Observable(Value value) : value_(value), prevValue_(value) {}

    Value Get() const { return value_; }
    /// The value before the last `Set`.
    Value GetPrevious() const { return prevValue_; }

    /// Also calls the new listener at once.
    ListenerId AddListener(const typename ListenerList<Self>::Callback& callback) {
        const ListenerId id = listeners_.AddListener(callback);
        callback(Snapshot());
        return id;
    }
    void RemoveListener(ListenerId id) { listeners_.RemoveListener(id); }

protected:
    void Store(Value value) {
        prevValue_ = std::exchange(value_, value);
        listeners_.NotifyListeners(Snapshot());
    }

    Value value_;
    Value prevValue_;

private:
    Self Snapshot() const { return static_cast<const Self&>(*this); }

    ListenerList<Self> listeners_;
};

/// Notifies only when its value changes.
class PropertyBool : public Observable<PropertyBool, bool> {
public:
    explicit PropertyBool(bool value = false) : Observable(value) {}

    bool IsSet() const { return value_; }
    bool IsNotSet() const { return !value_; }
    void Set(bool value) {
        if (value != value_) Store(value);
    }
};

/// A number that every `Set` clamps to its bounds and reports, changed or not.
/// Moving the bounds leaves the value alone.
template <class Number>
class PropertyNumber : public Observable<PropertyNumber<Number>, Number> {
public:
    PropertyNumber(Number value, Number min, Number max)
        : Observable<PropertyNumber, Number>(value), initialValue_(value), minBound_(min), maxBound_(max) {}

    void Set(Number value) { this->Store(std::max(minBound_, std::min(value, maxBound_))); }
    void Add(Number amount) { Set(this->value_ + amount); }
    void Sub(Number amount) { Set(this->value_ - amount); }
    void SetToMax() { Set(maxBound_); }
    void Reset() { Set(initialValue_); }

    /// Starts over without clamping or notifying.
    void Set(Number value, Number min, Number max) {
        this->value_ = this->prevValue_ = value;
        SetBounds(min, max);
    }

    Number GetMax() const { return maxBound_; }
    void SetMax(Number max) { maxBound_ = max; }
    void SetBounds(Number min, Number max) {
        minBound_ = min;
        maxBound_ = max;
    }

    bool IsMax() const { return this->value_ >= maxBound_; }
    float GetRatio() const {
        return static_cast<float>(this->value_ - minBound_) / static_cast<float>(maxBound_ - minBound_);
    }

private:
    Number initialValue_;
    Number minBound_;
    Number maxBound_;
};

/// A vector that every `Set` reports, changed or not.
template <class Vector>
class PropertyVector : public Observable<PropertyVector<Vector>, Vector> {
public:
    using Observable<PropertyVector, Vector>::Observable;

    void Set(Vector value) { this->Store(value); }
    void Add(Vector amount) { Set(this->value_ + amount); }
    void Sub(Vector amount) { Set(this->value_ - amount); }
};

using PropertyInt = PropertyNumber<int>;
using PropertyFloat = PropertyNumber<float>;
using PropertyVec3 = PropertyVector<glm::vec3>;
using PropertyVector2Int = PropertyVector<glm::ivec2>;

}  // namespace Vessa::Property
