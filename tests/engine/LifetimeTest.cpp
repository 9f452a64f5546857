/*
 * Pins down when components, coroutines, tweens and listeners start, stop and are freed, above all
 * when something is destroyed in the middle of its own work. Components, coroutine locals and
 * callbacks write to one shared trace, and most tests compare its exact order. Actor supplies
 * coroutines that wait on each other, while Hooks notes each component callback. Step counts
 * frames and StepFor counts seconds, and destruction takes effect during the next frame rather
 * than at the call.
 */
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes when the coroutine that holds it is cleared away.
struct Farewell {
    Trace& trace;
    std::string note;
    ~Farewell() { trace.push_back(note); }
};

// Offers the coroutines that the tests start, await and interrupt. Farewell locals in them reveal
// when a coroutine is cleared away, whether it ran to its end or was cut off.
struct Actor : Component {
    Trace* trace;
    int visits = 0;

    explicit Actor(Trace& notes) : trace(&notes) {}

    Task<int> Inner() {
        const Farewell farewell{*trace, "inner gone"};
        co_await Seconds(1);
        // Counted after the wait, so a call cut off during its second leaves visits at 0.
        co_return ++visits;
    }
    // The awaited method may belong to another actor, so caller and callee can be destroyed
    // separately.
    Routine Outer(Actor* callee) {
        const Farewell farewell{*trace, "outer gone"};
        const int result = co_await callee->Inner();
        trace->push_back(fmt::format("got {}", result));
    }
    Routine CancelThenWait(Scope* scope) {
        co_await NextFrame();
        // Cancelling does not cut off the code that is running: the next note is still made, and
        // the coroutine ends at the following wait even though its condition is already true.
        scope->Cancel();
        trace->push_back("after cancel");
        co_await Until([] { return true; });
        trace->push_back("after wait");
    }
    Routine Throw() {
        // Waiting first makes the exception arise in a later frame, not inside the call that
        // starts the routine.
        co_await NextFrame();
        throw std::runtime_error("broken jar");
    }
    // The note is made when the awaited routine ends or is cleared away, but not when it throws.
    Routine Await(Routine routine) {
        co_await routine;
        trace->push_back("went on");
    }
};

struct Hooks : Component {
    Trace& trace;
    explicit Hooks(Trace& notes) : trace(notes) {}
    void OnCreate() override { trace.push_back("create"); }
    void OnEnable() override { trace.push_back("enable"); }
    void OnStart() override { trace.push_back("start"); }
    void Update() override { trace.push_back("update"); }
    void LateUpdate() override { trace.push_back("late"); }
    void OnDisable() override { trace.push_back("disable"); }
    void OnDestroy() override { trace.push_back("destroy"); }
};

class Lifetime : public EngineTest {
protected:
    // The trace is a member of this class and is gone before the base class is torn down. Ending
    // the runtime here lets the last OnDestroy and Farewell notes reach a trace that still exists.
    ~Lifetime() override { runtime.reset(); }
    Actor& NewActor() { return scene.AddChild("actor").Add<Actor>(trace); }

    Trace trace;
    Node& scene = Scene::Create("scene");
};

TEST_F(Lifetime, AHeldSceneWakesOnActivationAndDiesAtTheEndOfTheFrame) {
    Node& held = Scene::LoadHeld("held", [&](Node& root) { root.AddChild("child").Add<Hooks>(trace); });
    const Handle<Node> child = held.Find("child");
    // A held scene creates its components but does not enable, start or update them.
    Step();
    EXPECT_THAT(trace, ElementsAre("create"));

    held.SetActive(true);
    EXPECT_EQ(Scene::FindActive("held/child"), child.Get());
    // Destruction is put off: the child gets its one full frame of start, update and late before
    // disable and destroy.
    held.Destroy();
    EXPECT_TRUE(child);
    Step();

    EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "update", "late", "disable", "destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW((void)child->name, std::logic_error);
}

// The parent's OnDisable hides the child while the parent itself is being hidden. The child must
// still hear of it, and exactly once. There is no start in the trace because no frame ran before
// the hiding.
TEST_F(Lifetime, AChildThatItsParentHidesOnTheWayOutIsStillDisabled) {
    struct Tidy : Component {
        void OnDisable() override { node.Child(0).SetActive(false); }
    };
    scene.AddChild("child").Add<Hooks>(trace);
    scene.Add<Tidy>();

    scene.SetActive(false);
    Step();

    EXPECT_THAT(trace, ElementsAre("create", "enable", "disable"));
}

// The coroutine runs inside a method of the callee, so its locals must be cleared while that
// object still exists. The waiting caller then goes on.
TEST_F(Lifetime, AnAwaitedMethodIsClearedAwayBeforeItsObjectIsFreed) {
    struct Callee : Component {
        Trace& trace;
        explicit Callee(Trace& notes) : trace(notes) {}
        ~Callee() override { trace.push_back("freed"); }
        Routine Linger() {
            const Farewell farewell{trace, "cleared"};
            co_await Seconds(9);
        }
    };
    Actor& caller = NewActor();
    auto& callee = scene.AddChild("callee").Add<Callee>(trace);
    caller.StartRoutine(caller.Await(callee.Linger()));
    // Calling the method runs none of its body yet, which is why the trace holds a single
    // "cleared". Started after its object has died, the routine is done at once.
    Routine neverStarted = callee.Linger();

    callee.node.Destroy();
    Step(2);

    EXPECT_TRUE(caller.StartRoutine(std::move(neverStarted)).Done());
    EXPECT_THAT(trace, ElementsAre("cleared", "freed", "went on"));
}

// Both jobs wait in the same one-second call. Hiding clears the routine, innermost coroutine
// first, and the task goes on waiting; destroying the scene clears the task in the same order.
TEST_F(Lifetime, HidingEndsRoutinesButOnlyDestructionEndsTasks) {
    Actor& actor = NewActor();
    const Job routine = actor.StartRoutine(actor.Outer(&actor));
    const Job task = actor.StartTask(actor.Outer(&actor));

    scene.SetActive(false);
    EXPECT_TRUE(routine.Done());
    EXPECT_THAT(trace, ElementsAre("inner gone", "outer gone"));
    Step(5);
    EXPECT_TRUE(task.Running());

    scene.Destroy();
    StepFor(2);
    EXPECT_TRUE(task.Done());
    EXPECT_THAT(trace, ElementsAre("inner gone", "outer gone", "inner gone", "outer gone"));
}

// The result of a call cut short is a plain 0, since Inner did not reach its count, and the caller
// carries on with it.
TEST_F(Lifetime, ACallerOutlivesACalleeThatIsDestroyedMidWait) {
    Actor& caller = NewActor();
    Actor& callee = NewActor();
    caller.StartRoutine(caller.Outer(&callee));

    callee.node.Destroy();
    StepFor(2);

    EXPECT_THAT(trace, ElementsAre("inner gone", "got 0", "outer gone"));
}

// The delayed call and the tween belong to the same scope and fall with it. The scope itself stays
// usable, as the second CallAfter shows.
TEST_F(Lifetime, ARoutineThatCancelsItsOwnScopeStopsAtItsNextWait) {
    Scope scope;
    Actor& actor = NewActor();
    actor.SetScope(&scope);
    actor.CallAfter(1, [&] { trace.push_back("called late"); });
    const Tween tween = Tweens::MoveX(actor.node, 1, 1).In(scope);
    actor.StartRoutine(actor.CancelThenWait(&scope));

    Step(2);
    EXPECT_FALSE(tween.IsPlaying());
    actor.CallAfter(1, [&] { trace.push_back("scope used again"); });
    StepFor(2);

    EXPECT_THAT(trace, ElementsAre("after cancel", "scope used again"));
}

TEST_F(Lifetime, AnExceptionEndsTheWholeRoutineAndIsLogged) {
    Actor& actor = NewActor();
    const Job job = actor.StartRoutine(actor.Await(actor.Throw()));
    Step();

    EXPECT_TRUE(job.Done());
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(TakeError("broken jar"));
}

// At half speed a wait of one second needs two seconds of frames. That is 60 frames of a thirtieth
// each, so the 59th must leave the job running.
TEST_F(Lifetime, WaitsFollowTheTimeScale) {
    Actor& actor = NewActor();
    const Job job = actor.StartRoutine(actor.Inner());
    Time::SetScale(0.5f);
    Step(59);
    EXPECT_TRUE(job.Running());
    Step();
    EXPECT_TRUE(job.Done());
}

TEST_F(Lifetime, ATweenMayDestroyItsOwnTarget) {
    Node& node = scene.AddChild("target");
    // Would complete at five seconds, inside the six that are stepped, if the target's destruction
    // did not end it.
    const Tween other = Tweens::Scale(node, 2, 5).OnComplete([&] { trace.push_back("never"); });
    const Tween sequence = Tweens::Sequence(node)
                               .Append(Tweens::MoveX(node, 1, 0.1f).OnComplete([&] { node.Destroy(); }))
                               .Append(Tweens::MoveY(node, 1, 1))
                               .AppendCallback([&] { trace.push_back("never"); });
    StepFor(6);

    EXPECT_FALSE(other.IsPlaying());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_TRUE(trace.empty());
}

TEST_F(Lifetime, ListenersMayComeAndGoWhileTheirEventIsRaised) {
    auto event = std::make_unique<Event<>>();
    Node& owner = scene.AddChild("owner");
    Event<>::Id first = 0;
    Event<>::Id second = 0;
    // The long note is there to live on the heap: if removing the running listener freed its
    // closure at once, the later read of note would touch freed memory.
    first = event->Add([&, note = std::string(40, 'a')] {
        event->Remove(first);
        event->Remove(second);
        // Added during a raise, so it first runs in the next one, where it destroys the event that
        // is calling it.
        event->Add([&] { event.reset(); });
        trace.push_back(note.substr(0, 1));
    });
    second = event->Add([&] { trace.push_back("removed"); });
    event->Add(owner, [&] { trace.push_back("owned"); });

    (*event)();
    owner.Destroy();
    Step();
    (*event)();

    EXPECT_THAT(trace, ElementsAre("a", "owned"));
    EXPECT_FALSE(event);
}

// The node lies (0, 4) from its new parent. Undoing the turn of 90 degrees gives (4, 0), and
// undoing the scale of 2 gives (2, 0).
TEST_F(Lifetime, ReparentingKeepsThePlaceInTheWorld) {
    Node& turned = scene.AddChild("turned").At(3, 1).Scaled(2);
    turned.rotation = 90;
    Node& node = scene.AddChild("node").At(3, 5);

    node.SetParent(turned);

    EXPECT_NEAR(node.position.x, 2, 1e-4);
    EXPECT_NEAR(node.WorldPosition().y, 5, 1e-4);
    // The node is already a child of turned, so this would close a loop.
    EXPECT_THROW(turned.SetParent(node), std::logic_error);
}

}  // namespace
}  // namespace Vessa::Testing
