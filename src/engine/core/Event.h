#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Vessa::Engine {

using Action = std::function<void()>;

/// A list of listeners. They may be added and removed while it is being raised: a removed one is not
/// called any more, an added one from the next time on.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id Add(Listener listener) { return Append(Life(), std::move(listener)); }
    /// Adds a listener that goes away with its owner.
    Id Add(const Object& owner, Listener listener) { return Append(owner.GetLife(), std::move(listener)); }

    void Remove(Id id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    void Remove(const Object& owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner.GetLife(); });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    void operator()(Args... args) const {
        // Lists are replaced, never changed, so this one stays whole whatever the listeners do.
        const auto entries = _entries;
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (!entry->removed && !entry->owner.Ended()) entry->listener(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Life owner;
        Listener listener;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    Id Append(Life owner, Listener listener) {
        RemoveIf([](const Entry& entry) { return entry.owner.Ended(); });
        _entries->push_back(std::make_shared<Entry>(Entry{++_lastId, std::move(owner), std::move(listener)}));
        return _lastId;
    }

    template <class Test>
    void RemoveIf(Test test) {
        auto kept = std::make_shared<List>();
        if (_entries) {
            for (const auto& entry : *_entries) {
                entry->removed = test(*entry);
                if (!entry->removed) kept->push_back(entry);
            }
        }
        _entries = std::move(kept);
    }

    std::shared_ptr<List> _entries;
    Id _lastId = 0;
};

}  // namespace Vessa::Engine
