/*
 * Fills the side menu with its entries and holds the conditions under which some of them are
 * offered. The conditions and actions are stored in the menu and run later, so they look up the
 * game and the renderer when called, not when the menu is built.
 */
#include "ui/hud/SideMenu.h"

#include "content/Floor.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "render/LevelRenderer.h"
#include "ui/hud/PlusButton.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Renderer::LevelRenderer;

bool HasPandora(const Core::Floor& floor) {
    return std::ranges::any_of(floor.mainMonsterList, [](const Core::Floor::MonsterRef& entry) {
        return std::ranges::any_of(entry.monsters, [](const Core::Monster* monster) {
            // The list can hold null monsters. The test is on the start of the name, so variants
            // with a suffix count too.
            return monster && monster->name.starts_with("pandora");
        });
    });
}

bool OnRegularTrack() {
    return !Game::Instance->run->portalMode;
}

/// Only the floors that can stall a deck for good may be skipped.
bool CanSkipFloor() {
    const Core::Floor* floor = Game::Instance->run->CurrentFloor();
    // The track is tested first, and the floor can be null, so its name is read last.
    return OnRegularTrack() && floor && (floor->name == "10C" || HasPandora(*floor));
}

void OfferToSkipFloor() {
    const Game& game = *Game::Instance;
    // The index counts from 0 and the popup from 1: index 9 gives "10" for this floor and "11" for
    // the next.
    const int number = game.run->currentFloorIndex + 1;
    game.levelController->SpecialFloorAdPopupOpen(std::to_string(number), game.profile->GetGameModeTextKey(),
                                                  std::to_string(number + 1));
}

Action OpensPopup(std::string name) {
    // The name moves into the action, which outlives this call.
    return [name = std::move(name)] { LevelRenderer::Instance->popupRenderer->OpenContent(name); };
}

}  // namespace

void FillSideMenu(PlusButton& menu) {
    // The order of these calls is the order on the screen. This entry stays away while there are
    // no active friends.
    menu.AddEntry("Menu_friends", "ui_profile", OpensPopup("friends"),
                  [] { return !Game::Instance->profile->ActiveFriends().empty(); });
    menu.AddEntry("Menu_challenges", "ui_laurel", OpensPopup("challenges"));
    menu.AddEntry("Menu_statistics", "ui_statistics",
                  [] { LevelRenderer::Instance->statsScreen->SetActive(true); });
    menu.AddEntry("Menu_settings", "ui_settings", OpensPopup("settings"));
    // The condition is passed as a function, so moving to another floor changes the offer at the
    // next opening.
    menu.AddEntry("Menu_skipFloor", "ui_video", OfferToSkipFloor, CanSkipFloor);
    menu.AddEntry("Menu_resign", "ui_flag", OpensPopup("resign"));
    menu.AddEntry("Menu_quit", "ui_quit", OpensPopup("quit"));
}

}  // namespace Vessa::UI
