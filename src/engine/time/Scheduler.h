#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/time/Task.h"

namespace Vessa::Engine {

/// One started routine with the chain of coroutines that it awaits.
struct Detail::Fiber {
    Frame* root = nullptr;  ///< Owned; none once it has been cleared away.
    Frame* leaf = nullptr;
    const Wait* wait = nullptr;
    Life owner;
    const Scope* scope = nullptr;
    bool needsActive = false;
    bool running = false;
    bool ended = false;

    void Resume();
    void End();
};

/// Resumes the routines whose waits are over, in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    ~Scheduler();

    Job Start(Detail::Frame* root, Life owner, bool needsActive, const Scope* scope);
    void Tick();
    /// Ends the awaited methods of objects that are gone; their callers go on in the next tick.
    void DropOrphans();

    template <class Test>
    void EndIf(Test test) {
        // By index: clearing a coroutine away runs destructors, and those may start others.
        for (std::size_t i = 0; i < _fibers.size(); ++i) {
            if (Detail::Fiber& fiber = *_fibers[i]; !fiber.ended && test(fiber)) fiber.End();
        }
    }

private:
    std::vector<std::shared_ptr<Detail::Fiber>> _fibers;
};

}  // namespace Vessa::Engine
