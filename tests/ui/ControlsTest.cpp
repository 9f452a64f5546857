/*
 * Checks small controls one by one: hit shapes, image loads, press relays, tooltips and alerts.
 * Most tests put a widget on a canvas of its own above the game, so that the pointer reaches it,
 * then act and step time. The tooltip and alert tests first launch the game or start a run.
 */
#include "support/game/GameTest.h"
#include "ui/Widgets.h"
#include "ui/controls/Alerts.h"
#include "ui/controls/HitShapes.h"
#include "ui/controls/HoldButton.h"
#include "ui/controls/ToolTipDisplayer.h"

namespace Vessa::Testing {
namespace {

class Controls : public GameTest {
protected:
    /// A hittable square in the middle of the screen, above all else.
    Node& AddWidget() {
        // The square reaches 50 units from the centre each way, which the offsets in the diamond
        // test build on.
        Node& canvas = UI::AddCanvas(Scene::Create("controls"), "canvas", UI::Theme::Order::START_UP);
        return canvas.AddChild("widget").Sized(100, 100).Add<HitArea>().node;
    }
};

TEST_F(Controls, ADiamondRefusesItsCorners) {
    Node& widget = AddWidget();
    widget.Add<DiamondRaycastFilter>();
    const auto hits = [&](float x, float y) {
        return Input::HitAt(SCREEN_SIZE / 2.0f + Vec2(x, y)) == &widget;
    };
    for (const float side : {-1.0f, 1.0f}) {
        // Within the diamond the distances across and up add up to at most 50. So 25 and 25 lie
        // just on its edge and still hit, while 30 and 30 add up to 60 and miss, though the square
        // contains them.
        EXPECT_TRUE(hits(25 * side, 25));
        EXPECT_TRUE(hits(0, 49 * side));
        EXPECT_FALSE(hits(30 * side, 30));
        EXPECT_FALSE(hits(30 * side, -30));
    }
}

TEST_F(Controls, AnOvertakenLoadIsDropped) {
    Restart({.maxLoadFrames = 20});
    Node& widget = AddWidget();
    auto& image = UI::AddAsyncImage(widget, "image", {10, 10});
    auto& doomed = UI::AddAsyncImage(widget, "doomed", {10, 10});
    int arrivals = 0;
    // The loads may finish in any order, but the image must end with the last one asked for.
    for (const char* address : {"ui_heart", "ui_coin", "ui_deck", "ui_star"}) image.Load(address);
    doomed.Load("ui_skull", [&] { ++arrivals; });
    // The callback may already have run inside Load, so the count is compared with this value and
    // not with zero.
    const int early = arrivals;
    doomed.node.Destroy();
    // Outlasts the 20 frames a load may take, so a late arrival would show.
    Step(30);

    EXPECT_EQ(image.sprite, Assets::Find<Sprite>("ui_star"));
    EXPECT_EQ(arrivals, early);
}

TEST_F(Controls, TheRelayIsAddedOnceAndHandsOnAClick) {
    Node& widget = AddWidget();
    std::string events;
    HoldButton::Get(widget).onDown = [&](Node&) { events += "down "; };
    // A second Get on the same widget must return the relay that already holds onDown, so one
    // click runs both handlers, down first.
    HoldButton::Get(widget).onClick = [&](Node& clicked) { events += clicked.name; };
    Click(widget);
    EXPECT_EQ(events, "down widget");
}

TEST_F(Controls, ATooltipWaitsAndStaysOnTheScreen) {
    Launch();
    Node& widget = AddWidget().Anchored(Anchor::bottomRight).Sized(20, 20);
    ToolTipDisplayer::AddTo(widget, "Alert_failed");
    Node& tip = widget.Require("tooltip");

    Hover(widget);
    // Leaving cancels the wait. The same half second without leaving shows the tip further down.
    Input::RemovePointer();
    StepFor(0.5f);
    EXPECT_FALSE(tip.ActiveSelf());

    Hover(widget);
    StepFor(0.5f);
    ASSERT_TRUE(tip.ActiveInHierarchy());
    // A tip for a widget in the bottom right corner would stick out, so it is moved in until it
    // touches both edges.
    EXPECT_NEAR(tip.WorldRect().max.x, SCREEN_SIZE.x, 0.5f);
    EXPECT_NEAR(tip.WorldRect().min.y, 0, 0.5f);
    Utility::HideToolTips(widget);
    EXPECT_EQ(tip.Parent(), &widget);
}

TEST_F(Controls, AnAlertDropsTheCallbackOfTheOneItReplaces) {
    StartRun();
    Alerts& alerts = *Alerts::Instance;
    std::string answered;
    alerts.Show_CloudSaveFound([&] { answered += "cloud"; });
    // Replaces the open alert without answering it, so "cloud" must not appear in the answers.
    alerts.Show_GenericFailed([&] { answered += "failed"; });
    EXPECT_FALSE(alerts.uiCloudSaveFound.ActiveSelf());

    Click(alerts.uiGenericFailed.Require("Answer_ok"));

    EXPECT_EQ(answered, "failed");
    EXPECT_FALSE(alerts.uiGenericFailed.ActiveSelf());
}

}  // namespace
}  // namespace Vessa::Testing
