#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Vessa::Engine {

/// The base of the runtime's inner parts, through which the engine's functions find the current one.
template <class T>
class Service {
public:
    static T* Find() { return static_cast<T*>(_current); }
    static T& Get() {
        if (!_current) throw std::logic_error("The engine is not running");
        return *Find();
    }

private:
    friend T;

    Service() {
        if (_current) throw std::logic_error("The engine is running already");
        _current = this;
    }
    ~Service() { _current = nullptr; }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static inline Service* _current = nullptr;
};

/// Calls game code from the engine: an exception is logged and play goes on. False when one was thrown.
template <class Call>
bool Guarded(const char* what, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Exception in {}: {}", what, failure.what());
    } catch (...) {
        Log::Error("Unknown exception in {}", what);
    }
    return false;
}

/// Lets a map with string keys be searched by a `string_view`.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

/// The value under a key, or none.
template <class Map, class Key>
auto* Lookup(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace Vessa::Engine
