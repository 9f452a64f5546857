/*
 * Puts the playable scene together under one root node. A hub node comes first: it holds the
 * controllers and a `Core::Game` that points to each of them. The world, the interface, the
 * platform and the developer tools are built after that, so the controllers are already linked
 * when those builders run.
 */
#include "app/GameScene.h"

#include "audio/AudioController.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "devtools/DevMenu.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "flow/TutorialController.h"
#include "platform/Platform.h"
#include "render/LevelRenderer.h"
#include "render/World.h"
#include "render/map/Maps.h"
#include "turn/TurnController.h"
#include "ui/hud/Hud.h"
#include "ui/popups/Popups.h"
#include "ui/run/RunScreens.h"
#include "ui/screens/Screens.h"
#include "ui/screens/TitleScreen.h"

namespace Vessa::App {
namespace {

Core::Game& BuildControllers(Node& hub) {
    auto& game = hub.Add<Core::Game>();
    game.audioController = &hub.AddChild("audio").Add<Audio::AudioController>();
    game.playerController = &hub.Add<Core::PlayerController>();
    game.playerCardsController = &hub.Add<Core::PlayerCardsController>();
    game.turnController = &hub.Add<Core::TurnController>();
    game.levelController = &hub.Add<Core::LevelController>();
    game.tutorialController = &hub.Add<Core::TutorialController>();
    game.cinematicController = &hub.AddChild("cinematics").Add<Core::CinematicController>();

    // All three receive the address of the same scope, a member of `game`, so `game` has to stay
    // where it is for as long as they use it.
    game.playerController->SetScope(&game.floorScope);
    game.playerCardsController->SetScope(&game.floorScope);
    game.turnController->SetScope(&game.floorScope);
    return game;
}

}  // namespace

void BuildGameScene(Node& scene) {
    Core::Game& game = BuildControllers(scene.AddChild("hub"));
    Renderer::BuildWorld(scene);
    Renderer::RegisterMaps();
    UI::BuildHud(scene);
    UI::BuildPopups(scene);
    UI::BuildRunScreens(scene);
    UI::BuildScreens(scene);
    BuildPlatform(scene);
    UI::BuildDevTools(scene);
    // Reads through `LevelRenderer::Instance` and its title screen, so both must exist by now.
    // Keep this after the building calls.
    game.titleScreen = &Renderer::LevelRenderer::Instance->titleScreen->node;
}

}  // namespace Vessa::App
