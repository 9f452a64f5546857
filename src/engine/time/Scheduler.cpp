/*
 * Runs chains of coroutines as fibers. `Start` wraps a root frame in a fiber and polls it at once;
 * `Tick` polls the fibers again and resumes the leaf of those whose wait is over. `Enter` and
 * `Leave` move that leaf down and up the chain by returning the handle to run next. A fiber that
 * ends while it is running is just marked, and its coroutines are destroyed once control is back
 * in `Resume`.
 */
#include "engine/time/Scheduler.h"

#include "engine/animation/Timeline.h"
#include "engine/time/Time.h"

namespace Vessa::Engine {

using Detail::Fiber;
using Detail::Frame;

namespace {

// Frame lengths are rounded, so thirty thirtieths may fall just short of a second.
constexpr double ROUNDING = 1e-5;

/// The outermost coroutine of the chain whose object is gone.
Frame* FindOrphan(const Fiber& fiber) {
    // The walk goes from the leaf to the root, so a match further out replaces an inner one.
    Frame* orphan = nullptr;
    for (Frame* frame = fiber.leaf; frame; frame = frame->caller) {
        if (frame->owner.Ended()) orphan = frame;
    }
    return orphan;
}

/// Clears that coroutine away. Its caller is left with nothing to wait for.
void DropOrphan(Fiber& fiber) {
    Frame* orphan = FindOrphan(fiber);
    if (fiber.owner.Ended() || orphan == fiber.root) return fiber.End();
    if (!orphan) return;
    // The wait lies in the chain about to be destroyed, so the pointer to it must go; `Poll` takes
    // no wait as over and resumes the caller. Emptying the holder makes the caller's
    // `await_resume` return `T{}` and keeps its task from destroying the frame twice.
    fiber.leaf = orphan->caller;
    fiber.wait = nullptr;
    std::exchange(*orphan->holder, nullptr)->coroutine.destroy();
}

void Poll(Fiber& fiber) {
    DropOrphan(fiber);
    if (fiber.ended) return;
    bool over = false;
    // The condition may itself end the fiber, hence the second look at `ended` before resuming.
    if (!Guarded("a wait", [&] { over = !fiber.wait || fiber.wait->Over(); })) return fiber.End();
    if (over && !fiber.ended) fiber.Resume();
}

}  // namespace

std::coroutine_handle<> Frame::Enter(Frame& child) {
    // A routine cancelled while it runs gets no further: the no-op handle leads back to `Resume`,
    // which clears it away.
    if (fiber->ended) return std::noop_coroutine();
    // The child is skipped and the caller goes straight on, with an empty result.
    if (child.owner.Ended()) return coroutine;
    child.fiber = fiber;
    child.caller = this;
    fiber->leaf = &child;
    return child.coroutine;
}

std::coroutine_handle<> Frame::Leave() noexcept {
    fiber->leaf = caller;
    if (caller) return caller->coroutine;
    fiber->ended = true;
    return std::noop_coroutine();
}

bool Frame::Await(Wait& wait) {
    // An ended fiber suspends even if the wait is over, because a coroutine must be suspended
    // before it can be destroyed.
    if (!fiber->ended && wait.Over()) return false;
    fiber->wait = &wait;
    return true;
}

void Fiber::Resume() {
    running = true;
    leaf->coroutine.resume();
    running = false;
    // An exception in an awaited task is rethrown in its caller, so what arrives here has left the
    // root.
    if (root->failure) Guarded("a routine", [this] { std::rethrow_exception(root->failure); });
    if (ended) End();
}

void Fiber::End() {
    ended = true;
    // Each coroutine holds the task that it awaits, so destroying the root unwinds the whole chain.
    if (root && !running) std::exchange(root, nullptr)->coroutine.destroy();
}

Scheduler::~Scheduler() {
    EndIf([](const Fiber&) { return true; });
}

Job Scheduler::Start(Frame* root, Life owner, bool needsActive, const Scope* scope) {
    auto fiber = std::make_shared<Fiber>(Fiber{
        .root = root, .leaf = root, .owner = std::move(owner), .scope = scope, .needsActive = needsActive});
    root->fiber = fiber.get();
    _fibers.push_back(fiber);
    // A new fiber has no wait, so this runs the routine up to its first suspension before `Start`
    // returns.
    Poll(*fiber);
    return Job(std::move(fiber));
}

void Scheduler::DropOrphans() {
    for (std::size_t i = 0; i < _fibers.size(); ++i) {
        if (Fiber& fiber = *_fibers[i]; !fiber.ended && !fiber.running) DropOrphan(fiber);
    }
}

void Scheduler::Tick() {
    // The count is taken first: routines started during the loop have already had their first run.
    // Ended fibers are erased after it, so the indices hold.
    for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) {
        if (!_fibers[i]->ended) Poll(*_fibers[i]);
    }
    std::erase_if(_fibers, [](const auto& fiber) { return fiber->ended; });
}

NextFrame::NextFrame() : _frame(Time::Frame()) {}
bool NextFrame::Over() const {
    return Time::Frame() > _frame;
}

Seconds::Seconds(float seconds) : _end(Time::Now() + seconds - ROUNDING) {}
bool Seconds::Over() const {
    return NextFrame::Over() && Time::Now() >= _end;
}

RealSeconds::RealSeconds(float seconds) : _end(Time::RealNow() + seconds - ROUNDING) {}
bool RealSeconds::Over() const {
    return NextFrame::Over() && Time::RealNow() >= _end;
}

bool Job::Done() const {
    return !_fiber || _fiber->ended;
}

void Job::Cancel() const {
    // The job may itself live in the coroutine that is about to be destroyed.
    if (const auto fiber = _fiber) fiber->End();
}

void Scope::Cancel() {
    if (auto* scheduler = Scheduler::Find()) {
        scheduler->EndIf([this](const Fiber& fiber) { return fiber.scope == this; });
    }
    if (auto* tweens = TweenSystem::Find()) {
        tweens->KillIf([this](const Detail::Timeline& timeline) { return timeline.scope == this; });
    }
}

}  // namespace Vessa::Engine
