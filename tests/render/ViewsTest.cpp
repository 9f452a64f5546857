/*
 * Checks that what is drawn keeps up with the game: monsters, their armour and crowns, Vessa, the
 * camera, coins and the info panel. Most tests change the board or call a renderer directly, let
 * frames pass, and then read nodes, sprites and animator states. Several cover animation events
 * and states that play waits for, since a clip that never gets there would hold up the game.
 * References to views are often taken before a change, so that they follow the object and not the
 * cell.
 */
#include "core/generation/FloorGeneration.h"
#include "core/rules/Board.h"
#include "render/BoardTest.h"
#include "render/Effects.h"
#include "render/MainCamera.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/effects/ProceduralFallAnimation.h"
#include "render/vessa/VessaRenderer.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/SimpleCounter.h"

namespace Vessa::Testing {
namespace {

using WorldViews = BoardTest;

TEST_F(WorldViews, EveryBoardEntryHasAViewOfItsOwnThatCanActInEveryRegion) {
    GivenBoard({{"wall"}, {"wall"}});
    Core::Floor& floor = EditFloor();
    for (const char* wall : {"1", "2", "3", "4", "5", "6", "7", "8", "99"}) {
        floor.wall = wall;
        for (const std::string& name : Content().GetMonsterNames()) {
            if (name == "tolvar2") continue;
            SCOPED_TRACE(name + " by wall " + wall);
            // The old occupant goes before the next name is added, so the lane holds one entry at
            // a time and the front cell is the one under test.
            Column(0).erase(Column(0).begin());
            Core::FloorGeneration::AddInCol(name, Game().level->columns, 0, 1, 0);
            Game().StartOnFloor(Board().ReplaceMonsterRenderer(0, 0, At({0, 0}), true));

            Renderer::MonsterRenderer& view = View({0, 0});
            EXPECT_NE(view.node.name, "defaultMonster");
            // By the other walls only the existence of the view is checked; the attack below is
            // played by wall 1 alone.
            if (floor.wall != "1") continue;
            // A statue is stone and stands still, as a monster that is petrified in play does.
            EXPECT_EQ(view.animator->IsActive(), !At({0, 0})->petrified);
            if (At({0, 0})->petrified) continue;
            view.animator->SetTrigger("Attack");
            StepFor(2.5f);
            EXPECT_FALSE(view.animator->IsBusy());
        }
        EXPECT_TRUE(Renderer::BoardRenderer::GetHiddenMonster1Material("HiddenMonster2_"));
    }
}

TEST_F(WorldViews, ABossStandsClearlyTallerThanItsKin) {
    const std::pair<const char*, const char*> kin[] = {
        {"skelet", "skeletBoss"}, {"mouse", "mouseBoss"}, {"bull", "bullBoss"}, {"knight", "knightBoss"}};
    std::vector<Names> lanes;
    for (const auto& [creature, boss] : kin) lanes.push_back({creature, boss});
    GivenBoard(lanes);
    // As drawn at rest: the animations that bob and squash them are left out.
    const auto height = [](Vector2I cell) {
        const Node& body = View(cell).node.Require("body");
        float height = body.Get<SpriteRenderer>()->sprite->size.y;
        // Multiplies the scales from the body up to, but not including, the root of the view, so a
        // scale on the root does not count. A sprite 2 high under scales of 1.5 and 0.8 comes to
        // 2.4.
        for (const Node* node = &body; node != &View(cell).node; node = node->Parent())
            height *= node->scale.y;
        return height;
    };
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        EXPECT_GT(height({lane, 1}), 1.15f * height({lane, 0})) << kin[lane].second;
    }
}

TEST_F(WorldViews, EveryFloorHasItsBackgroundAndEffect) {
    for (const std::string& chapter : Content().chaptersByName.Names()) {
        for (const Core::Floor& floor : Content().FindChapterByName(chapter)->floors) {
            EXPECT_TRUE(Assets::Find<Sprite>(floor.background + "-0")) << floor.name;
            EXPECT_TRUE(Assets::Find<Template>("FloorFx_" + floor.effect)) << floor.name;
        }
    }
}

TEST_F(WorldViews, SlotsComeIntoSightAsTheirLaneMovesUp) {
    GivenBoard({{"coin_1", "wall", "wall", "skelet", "skelet", "archer"}, {"wall"}});
    const Node& archer = Board().GetMonsterRendererContainer(0, 5)->node;
    // Both references are taken before the coin goes, so they follow the archer from row 5 to 4
    // and the skelet from row 3 to 2. Row 3 is drawn in another material than the default, and row
    // 2 is not.
    const SpriteRenderer& waiting = *View({0, 3}).node.Require("body").Get<SpriteRenderer>();
    EXPECT_FALSE(archer.ActiveSelf());
    EXPECT_NE(waiting.material, *Board().defaultMonsterMaterial);

    Take(0);

    EXPECT_TRUE(archer.ActiveSelf());
    EXPECT_EQ(archer.scale, Vec2(1));
    // Rows are evenly spaced, so row 4 lies at four times the offset of row 1.
    EXPECT_NEAR(archer.position.x, 4 * Cell({0, 1}).node.position.x, 0.001f);
    EXPECT_EQ(waiting.material, *Board().defaultMonsterMaterial);
}

TEST_F(WorldViews, ArmourShowsFromTwoLivesAndAHelmFromThree) {
    GivenBoard({{"skelet"}, {"wall"}});
    const Renderer::MonsterRenderer& view = View({0, 0});
    // The armour picture stops at 10, so a life of 40 shows the same one as 10 would. An inactive
    // renderer is read as an empty name, whatever sprite it still carries.
    for (const auto& [life, armor] :
         {std::pair{1, ""}, {2, "armor_life_2"}, {3, "armor_life_3"}, {40, "armor_life_10"}}) {
        Core::MonsterUtil::SetLife(At({0, 0}), life);
        EXPECT_EQ(view.armorRenderer->node.ActiveSelf() ? view.armorRenderer->sprite->address : "", armor);
        EXPECT_EQ(view.helmRenderer->node.ActiveSelf(), life >= 3);
    }
}

TEST_F(WorldViews, RemovingAMonsterThatHasLeftTheBoardDoesNothing) {
    GivenBoard({{"skelet", "archer"}, {"wall"}});
    Renderer::MonsterRenderer& view = View({0, 0});
    // Leaves the front cell empty while the view still exists. The late RemoveMonster must then
    // neither take the archer nor move it up, so the gap stays in the list.
    Core::GameUtil::DisableMonster({0, 0}, false);

    view.RemoveMonster();

    EXPECT_EQ(ColumnNames(0), (Names{"", "archer"}));
}

TEST_F(WorldViews, ALevelUpPlaysToItsEndFromAnyPoseAndThroughHits) {
    Animator& vessa = *Views().vessaRenderer->animator;
    for (const char* clip : {"LevelUpCoin", "LevelUpSkill", "LevelUpPower"}) {
        int finished = 0;
        vessa.On(std::string("On") + clip + "AnimFinished", [&finished] { ++finished; });
        for (const char* pose :
             {"Idle", "Draw", "Survive", "Petrified", "Watch", "Embrace", "Start", "Play", "Words", "Heal",
              "Hit0", "Hit1", "Hit2", "Cheer", "Faint", "GiveUp", "Weep", "Sob", "RunOut"}) {
            SCOPED_TRACE(std::string(clip) + " from " + pose);
            finished = 0;
            // Returns the animator to its start, so that nothing from the round before decides how
            // the clip is entered from this pose.
            vessa.Rebind();
            vessa.Play(pose);
            Step();
            vessa.SetTrigger(clip);
            for (const char* blow : {"Hit0", "Petrified", "Heal", "GameOverHealth", "Play"}) {
                Step(3);
                vessa.SetTrigger(blow);
                EXPECT_EQ(vessa.StateName(), clip) << blow;
            }
            // Time enough for the rest of the clip. A count of 0 would mean that a blow cut it
            // off, and 2 that it ran twice.
            StepFor(2);
            EXPECT_EQ(finished, 1);
        }
    }
}

// Play goes on from the last event of these clips, which has to come at their very end.
TEST_F(WorldViews, ClipsThatPlayWaitsOnEndWithTheirEvent) {
    struct Case {
        const char* controller;
        const char* trigger;
        Names events;
    };
    const Case cases[] = {
        {"tolvarHelp", "Death", {"OnTolvarStampMonsters", "OnDeathAnimationEnd"}},
        {"tolvarHelp", "EmptyDeck", {"OnTolvarStampMonsters", "OnEmptyDeckAnimationEnd"}},
        {"tolvar",
         "Final",
         {"changeMusicFinalCutsceneIntro", "VessaTolvarFinal", "DestroyMonstersEvent", "HopToVessa",
          "LeapIntoHerArms", "CinematicFinal"}},
        {"bomb", "Death", {"RemoveMonster"}},
        {"shop", "PickUp", {"RemoveMonsterAndManageBoard"}},
        {"stone", "PickUp", {"RemoveMonsterAndManageBoard"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.controller) + " " + each.trigger);
        Animator& animator = Views().gameUI->AddChild("clip").Add<Animator>(each.controller);
        Names events;
        float endOfLast = 0;
        for (const std::string& event : each.events) {
            // The name is copied into the handler, while the list and the time are shared by
            // reference. Each event overwrites the time, so after the run it belongs to the last
            // one, which must come at 0.99 of its clip or later.
            animator.On(event, [&, event] {
                events.push_back(event);
                endOfLast = animator.NormalizedTime();
            });
        }
        // These events get a handler that does nothing, so they stay out of the list that is
        // compared.
        for (const char* aside : {"Effect", "PlaySFX"}) animator.On(aside, [] {});
        Step();
        animator.SetTrigger(each.trigger);
        StepFor(8);
        EXPECT_EQ(events, each.events);
        EXPECT_GE(endOfLast, 0.99f);
        // The handlers refer to variables of this round, so the animator goes before those do.
        animator.node.Destroy();
    }
}

// The turn waits for these states, whatever else ails the monster; a statue's view is still, so its wait
// ends with the stone.
TEST_F(WorldViews, PandoraEatsAndACurseEmergesIntoTheStatesThatPlayWaitsFor) {
    for (const char* ailment : {"", "Stunned", "Petrified"}) {
        SCOPED_TRACE(ailment);
        for (const auto& [controller, state] : {std::pair{"pandora", "Idle"}, {"curse", "VisibleIdle"}}) {
            Animator& animator = Views().gameUI->AddChild("clip").Add<Animator>(controller);
            animator.On("Effect", [] {});
            if (*ailment) animator.SetBool(ailment, true);
            StepFor(1);
            // The name is a plain C string, so it is wrapped to compare the text and not the
            // pointer.
            if (std::string_view(controller) == "pandora") {
                animator.SetTrigger("Eat");
                Step();
                EXPECT_EQ(animator.StateName(), "Eat");
            } else {
                animator.SetInteger("SpecificState", 1);
                StepFor(1);
                // Ends the stone in the petrified round, after which the curse has 3 seconds to
                // reach its state. In the other rounds the flag was not set, and this changes
                // nothing.
                animator.SetBool("Petrified", false);
            }
            EXPECT_TRUE(StepUntil([&] { return animator.IsInState(state); }, 3)) << controller;
            animator.node.Destroy();
        }
    }
}

TEST_F(WorldViews, TheShieldShowsItsStrength) {
    const SpriteRenderer& shield = *Views().vessaRenderer->node.Require("shield").Get<SpriteRenderer>();
    // Each row gives life, maximum and picture. The picture does not follow the fraction alone: 15
    // of 30 is half and shows 2, while 20 of 50 is less than half and shows 3.
    for (const auto& [life, maxLife, picture] :
         {std::array{-1, -1, 4}, {0, 30, 0}, {5, 30, 1}, {15, 30, 2}, {20, 30, 4}, {20, 50, 3}}) {
        CurrentRun().shieldMaxLife = maxLife;
        Views().vessaRenderer->UpdateShield(2, life, true);
        EXPECT_EQ(shield.sprite->address, fmt::format("vessa_shield_{}", picture))
            << life << " of " << maxLife;
    }
}

TEST_F(WorldViews, AnHourglassWonWhileTheLastOneShrinksStays) {
    Views().vessaRenderer->UpdateHourglass(1, false);
    Views().vessaRenderer->UpdateHourglass(0, true);
    StepFor(0.5f);
    Views().vessaRenderer->UpdateHourglass(1, true);
    // Long enough for the interrupted shrinking to have run out, so an ending that still hid the
    // hourglass or left it small would be seen.
    StepFor(2);

    const Node& hourglass = Views().vessaRenderer->node.Require("hourglass");
    EXPECT_TRUE(hourglass.ActiveSelf());
    EXPECT_EQ(hourglass.scale, Vec2(1));
}

TEST_F(WorldViews, AClickHurriesOnlyACameraMoveThatAllowsIt) {
    Renderer::MainCamera& camera = *Views().mainCamera;
    for (const bool allowed : {true, false}) {
        const Tween move = camera.TransitionTo(camera.gameOverState, allowed, 4).front();
        Input::Click({640, 700});
        StepFor(1);
        // The move is meant to take 4 seconds and only 1 has passed, so it can have ended only if
        // the click hurried it.
        EXPECT_NE(move.IsPlaying(), allowed);
    }
}

TEST_F(WorldViews, CoinsFromAnyCellFlyAllTheWayToTheirCounter) {
    GivenBoard(std::vector<Names>(5, {"wall"}));
    for (const Vector2I cell : {Vector2I{0, 0}, {0, 2}, {4, 0}, {4, 2}}) {
        auto& coin = Renderer::Effects::FlyingCoin(Cell(cell).node.WorldPosition());
        std::optional<Vec2> landing;
        coin.animationEndListeners.Add([&] { landing = coin.node.ScreenPosition(); });
        coin.StartAnim(true, true);

        // The landing is filled in only by the listener at the end of the flight, so this has to
        // hold before it is read below.
        ASSERT_TRUE(StepUntil([&] { return landing.has_value(); }, 3));
        EXPECT_LT(glm::distance(*landing, Views().coinCounter->node.WorldRect().Center()), 100)
            << cell.ToString();
    }
}

TEST_F(WorldViews, ATemplateThatFailsIsLoggedAndAPlainViewStandsIn) {
    // A copy, because registering the failing templates under the same name replaces the sound
    // one, which the last failure still builds from.
    const Template sound = *Assets::Find<Template>("skelet");
    const std::vector<std::function<void(Node&)>> failures{
        [](Node&) {}, [](Node& root) { root.Add<Renderer::MonsterRenderer>(); },
        [&sound](Node& root) {
            sound.build(root);
            throw std::runtime_error("unknown element");
        }};
    for (const auto& build : failures) {
        Templates::Register({"skelet", build});
        GivenBoard({{"skelet", "archer"}, {"wall"}});
        EXPECT_TRUE(TakeError("The view of skelet cannot be built"));
        // The last failure throws after a whole view has been built. A single child shows that
        // those remains are not left beside the view that stands in.
        EXPECT_EQ(View({0, 0}).node.Parent()->ChildCount(), 1);

        GivenHand({"sword", "arrow"});
        Play("sword", {0, 0});
        EXPECT_EQ(ColumnNames(0), Names{"archer"});
    }
}

TEST_F(WorldViews, AMonsterThatChangesAsItComesIntoSightIsSeen) {
    GivenBoard({{"wall", "wall", "wall", "wall", "wall", "skelet"}, {"wall"}});
    Column(0).erase(Column(0).begin());
    // The lane has already lost its front entry in the level, so the skelet is at row 4 there
    // while the views have yet to move up. Its view is replaced in that gap, and must still end at
    // full size.
    Board().RemoveMonster({0, 0}, false);
    Finish([]() -> Routine { co_await Board().ReplaceMonsterRenderer(0, 4, At({0, 4}), true); }());
    Board().MonstersMoveForward();
    StepFor(1);

    EXPECT_EQ(Board().GetMonsterRendererContainer(0, 4)->node.scale, Vec2(1));
}

TEST_F(WorldViews, ThreatsGoOutWhenVessaFalls) {
    GivenBoard({{"skelet"}, {"skelet"}});
    GivenHealth(1, 30);
    Click(Views().endTurnButton->node);
    // The second skelet must first be seen announcing its attack; otherwise a cell at rest at the
    // end would prove nothing.
    ASSERT_TRUE(StepUntil([] { return Cell({1, 0}).animator->StateName() == "WillPlay"; }));
    Settle();

    for (const int column : {0, 1}) EXPECT_EQ(Cell({column, 0}).animator->StateName(), "Rest");
}

TEST_F(WorldViews, ADescriptionHidesNoCrownOfTheTopLane) {
    for (const std::size_t lanes : {2, 3, 4, 5}) {
        GivenBoard(std::vector<Names>(lanes, {"thiefMaster", "skelet", "skelet"}));
        Core::MonsterUtil::SetCrown(At({0, 2}), Core::Monster::Crown::blueStar);
        Hover(Cell({0, 0}).node);
        StepFor(0.5f);

        ASSERT_TRUE(Views().infoPanel->node.ActiveSelf());
        for (const int row : {0, 2}) {
            // The smallest y of the plate is compared, so when it is beyond the crown the whole
            // plate is.
            EXPECT_GT(Views().infoPanel->plate.WorldRect().min.y,
                      View({0, row}).crownRenderer->node.ScreenPosition().y)
                << lanes << " lanes, row " << row;
        }
    }
}

TEST_F(WorldViews, MendedTolvarReachesVessaFromAnyCell) {
    GivenFloor("21");
    GivenBoard({{"tolvar"}, {"tolvar2"}});
    View({0, 0}).animator->SetTrigger("Final");
    StepFor(5);

    const Vec2 vessa = Views().vessaRenderer->node.WorldPosition();
    EXPECT_LT(glm::distance(View({0, 0}).node.Require("stance").Parent()->WorldPosition(), vessa), 1);
}

}  // namespace
}  // namespace Vessa::Testing
