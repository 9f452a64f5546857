/*
 * Creates the screens of a run on their own canvases and hands pointers to them to the
 * LevelRenderer. The map, spirit track, game-over and rewards screens start hidden under the
 * scene, while the tutorial goes under the game UI. LevelRenderer with its gameUI, and Game with
 * its tutorial controller, must exist before this runs, as they are dereferenced unchecked.
 */
#include "ui/run/RunScreens.h"

#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "render/LevelRenderer.h"
#include "ui/Widgets.h"
#include "ui/controls/SimpleManualNavigationItem.h"
#include "ui/run/GameOverPanel.h"
#include "ui/run/MapUI.h"
#include "ui/run/PortalModeProgressionScreen.h"
#include "ui/run/RewardsPanel.h"
#include "ui/run/SkipTutorial.h"
#include "ui/run/TutorialMessagePanel.h"

namespace Vessa::UI {
namespace {

/// The tutorial is part of the HUD, so that it hides with it.
void BuildTutorial(Renderer::LevelRenderer& views) {
    Core::TutorialController& tutorial = *Core::Game::Instance->tutorialController;
    Node& canvas = AddCanvas(*views.gameUI, "tutorial", Theme::Order::TUTORIAL);
    views.tutorialMessagePanel = &canvas.Add<TutorialMessagePanel>();
    // The callbacks here hold the controller by reference, so it must outlive these widgets.
    views.tutorialMessagePanel->skip.skip.Add([&tutorial] { tutorial.CloseTutorial(); });

    Button& howToPlay = AddButton(AddCanvas(*views.gameUI, "howToPlay", Theme::Order::HUD + 1),
                                  "Tutorial_howToPlay", [&tutorial] { tutorial.StartTutorial(); },
                                  {.style = ButtonStyle::secondary, .size = {250, 52}, .icon = "ui_help"});
    SimpleManualNavigationItem::AddTo(howToPlay);
    // The button starts hidden, and the controller receives its node.
    tutorial.howToPlayObject =
        &howToPlay.node.Anchored(Anchor::topRight).At(-Theme::Space::SCREEN_MARGIN, -66).Hidden();
}

}  // namespace

void BuildRunScreens(Node& scene) {
    Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    // Each canvas is hidden before its component is added, so the screen is constructed on a
    // hidden node. The map and the spirit track share one canvas order.
    views.mapUI = &AddCanvas(scene, "mapUI", Theme::Order::MAP).Hidden().Add<MapUI>();
    views.portalModeProgressionScreen =
        &AddCanvas(scene, "spiritTrack", Theme::Order::MAP).Hidden().Add<PortalModeProgressionScreen>();
    views.gameOverPanel =
        &AddCanvas(scene, "gameOver", Theme::Order::GAME_OVER).Hidden().Add<GameOverPanel>();
    views.rewardsPanel = &AddCanvas(scene, "rewards", Theme::Order::REWARDS).Hidden().Add<RewardsPanel>();
    BuildTutorial(views);
}

}  // namespace Vessa::UI
