/*
 * Boils the state of the whole game down to one Screen value and gives it a name. CurrentScreen
 * tests what may be open in a fixed order and returns the first match, so the order of its tests
 * decides what counts as topmost. BoardWaitsForPlayer is its last gate: with nothing open and the
 * board not ready, the screen is busy.
 */
#include "autoplay/driver/Screen.h"

#include "autoplay/driver/Menus.h"
#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "platform/AdRevivePanel.h"
#include "platform/StoreStartup.h"
#include "platform/desktop/Interlude.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "render/monsters/MonsterRenderer.h"
#include "turn/TurnController.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/GameOverPanel.h"
#include "ui/run/MapUI.h"
#include "ui/run/PortalModeProgressionScreen.h"
#include "ui/run/RewardsPanel.h"
#include "ui/run/TutorialMessagePanel.h"
#include "ui/screens/MenuScreen.h"

namespace Vessa::Autoplay {
namespace {

using namespace Core;

// A monster without a renderer counts as not being taken.
bool IsBeingTaken(const MonsterPtr& monster) {
    const Renderer::MonsterRenderer* view = MonsterUtil::GetRenderer(monster);
    return view && view->taken;
}

// Names the two views that CurrentScreen reports as busy but that are still worth a look.
// Otherwise the name is empty.
std::string NameOfInterlude() {
    if (!Game::Instance) return {};
    if (Views().gameOverPanel->node.ActiveInHierarchy()) return "game-over";
    return Views().portalModeProgressionScreen->content.ActiveInHierarchy() ? "spirit-track" : "";
}

}  // namespace

// Needs a Game::Instance, which CurrentScreen checks before it calls. The run is tested first,
// because later conditions read it. The hand is ready once it has at least as many renderers as
// cards: 4 renderers for 5 cards means waiting.
bool BoardWaitsForPlayer() {
    const Game& game = *Game::Instance;
    return game.run && !game.RunEnded() && Views().gameUI->ActiveSelf() && Views().IsInteractionPermitted() &&
           !game.levelController->IsBetweenFloors() && Turns().IsPlayerTurn() && !Turns().IsBoardChanging() &&
           !Player().LevelUpOngoing() &&
           Views().handRenderer->CardRenderers().size() >= game.run->CurrentHand().size() &&
           std::ranges::none_of(GameUtil::AllMonsters(1), IsBeingTaken);
}

Screen CurrentScreen() {
    const Game* game = Game::Instance;
    // Must stay first, since the tests below dereference the game and its views.
    if (!game || !game->FirstProfileLoaded()) return Screen::busy;
    if (Scene::Persistent().GetInChildren<Interlude>()) return Screen::video;
    const Renderer::LevelRenderer& views = Views();
    if (game->cinematicController->PlayingCinematic()) return Screen::cinematic;
    if (StoreStartup::Instance->agreementPage->ActiveInHierarchy()) return Screen::agreement;
    if (views.adRevivePanel->node.ActiveInHierarchy()) return Screen::reviveOffer;
    if (game->levelController->adPopup->ActiveInHierarchy()) return Screen::skipOffer;
    if (views.popupRenderer->IsOpen()) return Screen::popup;
    if (views.rewardsPanel->node.ActiveInHierarchy()) return Screen::rewards;
    if (views.nightmareModeUnlockedScreen->ActiveInHierarchy()) return Screen::nightmareNotice;
    if (game->titleScreen->ActiveSelf() || views.statsScreen->ActiveSelf()) return Screen::menu;
    if (views.mapUI->node.ActiveInHierarchy()) return Screen::map;
    // A message to confirm needs a click even while the board is not ready, so this comes before
    // the busy test.
    if (views.tutorialMessagePanel->confirmButton.ActiveInHierarchy()) return Screen::tutorial;
    if (!BoardWaitsForPlayer()) return Screen::busy;
    return game->tutorialController->IsActive() ? Screen::tutorial : Screen::board;
}

// Pass the screen of this same moment: the cinematic, popup and board cases read live objects that
// CurrentScreen has just found there.
std::string NameOf(Screen screen) {
    switch (screen) {
        case Screen::busy: return NameOfInterlude();
        case Screen::video: return "video";
        case Screen::cinematic: return Game::Instance->cinematicController->PlayingCinematic()->node.name;
        case Screen::popup: return "popup-" + Views().popupRenderer->content->popupDataName;
        case Screen::reviveOffer: return "revive";
        case Screen::skipOffer: return "skip-floor";
        case Screen::agreement: return "agreement";
        case Screen::nightmareNotice: return "nightmare-unlocked";
        case Screen::rewards: return "rewards";
        // With no page open on top, the menu is the bare title.
        case Screen::menu: return Menus::TopPage() ? "menu-" + Menus::TopPage()->node.name : "title";
        case Screen::map: return "map";
        case Screen::tutorial: return "tutorial";
        case Screen::board:
            // Chapter and floor are both in the name, so each floor counts as a screen of its own.
            return fmt::format("floor-{}-{}", CurrentRun().chapter->name, CurrentFloor().name);
    }
    return {};
}

}  // namespace Vessa::Autoplay
