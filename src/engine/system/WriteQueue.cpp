/*
 * Queues writes for one worker thread that runs them in turn. The free functions all go to one
 * static `Writer`, whose mutex guards the queue, the flags and the failure count. `_posted` wakes
 * the worker, and `_ended` wakes whoever waits in `Finish`.
 */
#include "engine/system/WriteQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Service.h"

namespace Vessa::Engine::WriteQueue {
namespace {

class Writer {
public:
    /// The writes that are left are made before the program ends.
    ~Writer() {
        {
            // Set under the lock, or the worker could test the flag just before the change and
            // then sleep through the notification.
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _posted.notify_one();
        if (_thread.joinable()) _thread.join();
    }

    void Post(Write write) {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(std::move(write));
            // Started on first use, so that a process that never writes has no thread.
            if (!_thread.joinable()) _thread = std::thread([this] { Work(); });
        }
        _posted.notify_one();
    }

    bool Idle() {
        const std::scoped_lock lock(_mutex);
        return IsIdle();
    }

    // A write must not call this, because its own `_writing` keeps the queue from becoming idle.
    // Reading the failure count also resets it.
    bool Finish() {
        std::unique_lock lock(_mutex);
        _ended.wait(lock, [this] { return IsIdle(); });
        return std::exchange(_failures, 0) == 0;
    }

private:
    bool IsIdle() const { return _waiting.empty() && !_writing; }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _posted.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            // Once the wait is over, an empty queue means stopping; a stop with writes left runs
            // those first.
            if (_waiting.empty()) return;
            const Write write = std::move(_waiting.front());
            _waiting.pop_front();
            // The write has left the queue, so only this flag keeps `IsIdle` false while it runs
            // without the lock.
            _writing = true;
            lock.unlock();
            bool written = false;
            Guarded("a write", [&] { written = write(); });
            lock.lock();
            _writing = false;
            _failures += written ? 0 : 1;
            if (IsIdle()) _ended.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _posted;
    std::condition_variable _ended;
    std::deque<Write> _waiting;
    bool _writing = false;
    bool _stopping = false;
    int _failures = 0;
    std::thread _thread;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

void Post(Write write) {
    TheWriter().Post(std::move(write));
}

bool Idle() {
    return TheWriter().Idle();
}

bool Finish() {
    return TheWriter().Finish();
}

}  // namespace Vessa::Engine::WriteQueue
