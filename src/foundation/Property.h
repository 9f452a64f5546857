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
        const ListenerId id{_shared->nextId++};
        Editable().emplace(id, std::move(callback));
        return id;
    }

    void RemoveListener(ListenerId id) { Editable().erase(id); }

    void NotifyListeners(const T& property) const {
        struct Walk {
            int& depth;
            ~Walk() { --depth; }
        } const walk{++_shared->walks};
        for (const auto& [id, callback] : _shared->callbacks) callback(property);
    }

private:
    struct Shared {
        std::map<ListenerId, Callback> callbacks;
        int nextId = 0;
        int walks = 0;
    };

    std::map<ListenerId, Callback>& Editable() {
        if (_shared->walks > 0)
            throw std::logic_error("A property's listeners were changed while it notified them");
        return _shared->callbacks;
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// What all properties have in common; `Self` is the kind that listeners receive.
template <class Self, class Value>
class Observable {
public:
    Value Get() const { return _value; }
    /// The value before the last `Set`.
    Value GetPrevious() const { return _prevValue; }

    /// Also calls the new listener at once.
    ListenerId AddListener(const typename ListenerList<Self>::Callback& callback) {
        const ListenerId id = _listeners.AddListener(callback);
        callback(Snapshot());
        return id;
    }
    void RemoveListener(ListenerId id) { _listeners.RemoveListener(id); }

protected:
    void Store(Value value) {
        _prevValue = std::exchange(_value, value);
        _listeners.NotifyListeners(Snapshot());
    }

    Value _value;
    Value _prevValue;

private:
    friend Self;

    explicit Observable(Value value) : _value(value), _prevValue(value) {}

    Self Snapshot() const { return static_cast<const Self&>(*this); }

    ListenerList<Self> _listeners;
};

/// Notifies only when its value changes.
class PropertyBool : public Observable<PropertyBool, bool> {
public:
    explicit PropertyBool(bool value = false) : Observable(value) {}

    bool IsSet() const { return _value; }
    bool IsNotSet() const { return !_value; }
    void Set(bool value) {
        if (value != _value) Store(value);
    }
};

/// A number that every `Set` clamps to its bounds and reports, changed or not.
/// Moving the bounds leaves the value alone.
template <class Number>
class PropertyNumber : public Observable<PropertyNumber<Number>, Number> {
public:
    PropertyNumber(Number value, Number min, Number max)
        : Observable<PropertyNumber, Number>(value), _initialValue(value), _minBound(min), _maxBound(max) {}

    void Set(Number value) { this->Store(std::max(_minBound, std::min(value, _maxBound))); }
    void Add(Number amount) { Set(this->_value + amount); }
    void Sub(Number amount) { Set(this->_value - amount); }
    void SetToMax() { Set(_maxBound); }
    void Reset() { Set(_initialValue); }

    /// Starts over without clamping or notifying.
    void Set(Number value, Number min, Number max) {
        this->_value = this->_prevValue = value;
        SetBounds(min, max);
    }

    Number GetMax() const { return _maxBound; }
    void SetMax(Number max) { _maxBound = max; }
    void SetBounds(Number min, Number max) {
        _minBound = min;
        _maxBound = max;
    }

    bool IsMax() const { return this->_value >= _maxBound; }
    float GetRatio() const {
        return static_cast<float>(this->_value - _minBound) / static_cast<float>(_maxBound - _minBound);
    }

private:
    Number _initialValue;
    Number _minBound;
    Number _maxBound;
};

/// A vector that every `Set` reports, changed or not.
template <class Vector>
class PropertyVector : public Observable<PropertyVector<Vector>, Vector> {
public:
    explicit PropertyVector(Vector value) : Observable<PropertyVector, Vector>(value) {}

    void Set(Vector value) { this->Store(value); }
    void Add(Vector amount) { Set(this->_value + amount); }
    void Sub(Vector amount) { Set(this->_value - amount); }
};

using PropertyInt = PropertyNumber<int>;
using PropertyFloat = PropertyNumber<float>;
using PropertyVec3 = PropertyVector<glm::vec3>;
using PropertyVector2Int = PropertyVector<glm::ivec2>;

}  // namespace Vessa::Property
