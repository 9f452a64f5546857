/*
 * Drives tweens, animators, templates and particles with exact amounts of time, then checks where
 * nodes end up and which events were told. The fixture builds one test_walker and gathers its Note
 * events in notes, which tests compare in order. runtime->Step(seconds) makes a single frame of
 * that length, so one call may span several clip loops or sequence steps.
 */
#include "engine/assets/Xml.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using testing::ElementsAre;

class Animation : public EngineTest {
protected:
    Animation() {
        Restart({.assetOverlays = {TestFile("fixtures/engine")}});
        node = &Templates::Instantiate("test_walker", Scene::Create("scene"));
        animator = node->Get<Animator>();
        animator->On("Note", [this](const std::string& text) { notes.push_back(text); });
    }

    Node* node;
    Animator* animator;
    std::vector<std::string> notes;
};

TEST_F(Animation, TweensHonourTheirOptions) {
    struct Case {
        const char* name;
        std::function<Tween(Tween)> options;
        float seconds, x;
        bool playing;
    };
    // Each target stands at x 4 and moves to 10 in one second, so half a second gives 4 + 6 * 0.5
    // = 7. Relative ends at 4 + 10 = 14, and the endless yoyo at 1.25 s is a quarter of the way
    // back, 10 - 1.5 = 8.5.
    const Case cases[] = {
        {"plain", [](Tween t) { return t; }, 0.5f, 7, true},
        {"from", [](Tween t) { return t.From(0.0f); }, 0.5f, 5, true},
        {"relative", [](Tween t) { return t.Relative(); }, 9, 14, false},
        {"delayed", [](Tween t) { return t.Delay(1); }, 1.5f, 7, true},
        {"yoyo on its way back", [](Tween t) { return t.Yoyo(-1); }, 1.25f, 8.5f, true},
        {"yoyo ends at its start", [](Tween t) { return t.Yoyo(2); }, 9, 4, false},
        {"sped up", [](Tween t) { return t.SetTimeScale(2), t; }, 0.5f, 10, false},
        {"killed", [](Tween t) { return t.Kill(), t; }, 0.5f, 4, false},
    };
    for (const Case& each : cases) {
        // A fresh node for each case, because the endless yoyo is still running when later cases
        // step.
        Node& target = node->AddChild(each.name).At(4, 0);
        const Tween tween = each.options(Tweens::MoveX(target, 10, 1).Eased(Ease::linear));
        runtime->Step(each.seconds);
        EXPECT_NEAR(target.position.x, each.x, 1e-3) << each.name;
        EXPECT_EQ(tween.IsPlaying(), each.playing) << each.name;
    }
}

// Each new punch begins two frames into the last, while the scale may be off its rest; taking that
// scale as the new rest would leave the counter away from 1.
TEST_F(Animation, PunchesThatOverlapSettleWhereTheFirstBegan) {
    Node& counter = node->AddChild("counter");
    for (int i = 0; i < 3; ++i) {
        Tweens::PunchScale(counter, Vec2(0.5f), 0.4f);
        Step(2);
    }
    StepFor(1);
    EXPECT_EQ(counter.scale, Vec2(1));
}

TEST_F(Animation, ASequenceKeepsItsOrderWithinOneLongFrame) {
    const auto note = [this] { notes.push_back(fmt::format("{}", node->position.x)); };
    Tweens::Sequence(*node)
        .Append(Tweens::MoveX(*node, 3, 0))
        .AppendCallback(note)
        .AppendInterval(1)
        .Append(Tweens::MoveX(*node, 2, 1).Relative())
        .Join(Tweens::PunchScale(*node, Vec2(1), 0.5f))
        .OnComplete(note);
    // Left enabled, the animator would add its own clip notes during the ten seconds.
    animator->SetEnabled(false);

    runtime->Step(10);

    EXPECT_THAT(notes, ElementsAre("3", "5"));
    EXPECT_EQ(node->scale, Vec2(1));
}

// Strike takes one second of the 3.6, which leaves 2.6 loops of Idle, and the step event is told
// in each of the three loops begun.
TEST_F(Animation, NoEventIsLostInALongFrame) {
    animator->SetTrigger("Strike");
    runtime->Step(3.6f);

    EXPECT_THAT(notes, ElementsAre("begin", "end", "step", "step", "step"));
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 2.6f, 1e-3);
}

TEST_F(Animation, ClipsLieOverANodeAndLeaveItAtRest) {
    Node& arm = node->Require("arm");
    animator->SetTrigger("Strike");
    EXPECT_TRUE(animator->IsBusy());

    runtime->Step(0.6f);
    EXPECT_NEAR(arm.WorldPosition().x, 7, 1e-3);
    EXPECT_FALSE(arm.ActiveSelf());

    runtime->Step(0.5f);
    EXPECT_EQ(arm.WorldPosition(), Vec2(1, 2));
    EXPECT_TRUE(arm.ActiveSelf());
}

TEST_F(Animation, TransitionsWaitForTheirExitAndRespectTheirExceptions) {
    // Asleep is set at 1.2 s, but Idle gives way only when its loop ends: 1.9 s is too early, 2.1
    // s is past the end of the second loop.
    runtime->Step(1.2f);
    animator->SetBool("Asleep", true);
    runtime->Step(0.7f);
    EXPECT_EQ(animator->StateName(), "Idle");
    runtime->Step(0.2f);
    // Sleep does not yield to Dead, so Life 0 shows no effect until Play returns to Idle, which
    // passes on to Dead without a frame between.
    animator->SetInteger("Life", 0);
    EXPECT_EQ(animator->StateName(), "Sleep");

    animator->Play("Idle");
    EXPECT_EQ(animator->StateName(), "Dead");

    // Hiding the node puts parameters and state back to their starting values.
    node->SetActive(false);
    EXPECT_EQ(animator->GetInteger("Life"), 3);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(Animation, AnEventMayHideItsOwnAnimator) {
    // This handler takes the place of the fixture's, or the event's own text would be in notes
    // too.
    animator->On("Note", [this] {
        notes.emplace_back("once");
        node->SetActive(false);
    });
    runtime->Step(5);
    EXPECT_THAT(notes, ElementsAre("once"));
}

TEST_F(Animation, MistakesInDataAreNamed) {
    node->AddChild("other").Add<Animator>("test_broken");
    EXPECT_TRUE(TakeError("unknown state 'Nowhere'"));
    EXPECT_TRUE(TakeError("Animator not found"));
    EXPECT_THROW(Templates::Instantiate("test_tall", *node), std::runtime_error);
}

TEST_F(Animation, ATemplateBuildsOnAnotherWhileItIsAsleep) {
    // The element handler runs while the template is being built, so the check inside it proves
    // that nothing is awake yet.
    Templates::RegisterElement("Probe",
                               [](Node& on, const pugi::xml_node&) { EXPECT_FALSE(on.ActiveInHierarchy()); });
    const Node& tall = Templates::Instantiate("test_tall", *node);

    ASSERT_EQ(tall.ChildCount(), 1);
    EXPECT_EQ(tall.Child(0).WorldPosition(), Vec2(2, 4));
    EXPECT_EQ(tall.Child(0).rotation, 90);
    EXPECT_TRUE(tall.Get<Animator>()->IsActive());
}

TEST_F(Animation, AParticleBurstIsDrawnAndClearsItselfAway) {
    // A handle, unlike a reference, can still be asked after the burst has destroyed itself.
    const Handle<Particles> burst = node->AddChild("burst").Add<Particles>("test_burst");
    burst->destroyWhenDone = true;
    StepFor(0.3f);
    EXPECT_EQ(runtime->PrepareFrame(), 12U);
    StepFor(1);
    EXPECT_FALSE(burst);
}

}  // namespace
}  // namespace Vessa::Testing
