// The objects of the front row that are taken with a click.

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/rules/Board.h"
#include "core/rules/Chests.h"
#include "core/rules/MonsterKinds.h"
#include "core/rules/MonsterUtil.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "flow/RunLifecycle.h"
#include "flow/TutorialController.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/ObjectRenderers.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/cards/OpenChestPackAnim.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/UIManager.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

// One potion gives this much health, whatever the potion's own `life` or `value` is.
constexpr int POTION_HEALTH = 10;
constexpr int CARDS_PER_JAR = 2;
constexpr float PAUSE_AFTER_STATUE_BREAKS = 0.15f;

/// Takes the object off the board, with an effect where it stood.
void Remove(const MonsterPtr& monster, Vector2I coords, std::string_view effect) {
    // A monster without a view still leaves the model below. Where there is one, `taken` is set
    // first: TakeFrontObject turns away a view that bears it, so a second click cannot pay out
    // again while the view stands in its slot.
    if (MonsterRenderer* view = MonsterUtil::GetRenderer(monster)) {
        view->taken = true;
        view->LeaveBehind(effect);
    }
    GameUtil::DisableMonster(coords, true);
}

/// For the objects that leave the board at the end of their own animation.
void StartPickUp(const MonsterPtr& monster) {
    // Dereferenced without a test, because TakeFrontObject has already returned for a monster that
    // has no view.
    MonsterRenderer& view = *MonsterUtil::GetRenderer(monster);
    view.taken = true;
    view.animator->SetTrigger("PickUp");
}

void OpenChest(ChestType type, const MonsterPtr& chest, Vector2I coords) {
    LevelRenderer::Instance->nextChestOpeningCoords = coords;
    // The chest's life goes along while the chest is still on the board; Remove comes last.
    GameUtil::OpenChest(type, chest->life);
    Remove(chest, coords, "pickup_chest");
}

void DrawCardsFromJar(Vector2I coords) {
    constexpr auto& POOL = BoardRenderer::CARDS_FROM_JAR;
    LevelRenderer::Instance->nextChestOpeningCoords = coords;
    // The draws are independent, so both may give the same card. Sword and arrow fill two of the
    // pool's eight places each and the other cards one, which is how the pool weights them.
    for (int i = 0; i < CARDS_PER_JAR; ++i) {
        const std::string name(
            POOL[static_cast<std::size_t>(Random::Range(0, static_cast<int>(POOL.size())))]);
        PlayerCards().AddCardToDeck(
            name, {.gainHealthWithDeckLifePower = true, .handleSpecialCardInBagChange = false});
        // A name that the content does not know flies no card, though AddCardToDeck has been
        // called for it by then.
        if (const Card* card = Content().FindCardByName(name)) {
            UI::CardFlight::Create<UI::OpenChestPackAnim>().StartAnim(*card, 1, 0);
        }
    }
    LevelRenderer::Instance->deckRenderer->UpdateCardCount();
}

// StartBonusAnimation closes both bars and OnMemoryCinematicEnd opens them again, so the two calls
// have to stay paired.
void SetHudOpen(bool open) {
    UI::UIManager& hud = *LevelRenderer::Instance->uiManager;
    hud.SetBottomUIOpen(open, true);
    hud.SetTopUIOpen(open, true);
}

}  // namespace

void BoardRenderer::TakeFrontObject(int column, bool cardSelected) {
    // The model decides: the view of an object that was taken stays in its slot until the next upkeep.
    const Vector2I coords{column, 0};
    const MonsterPtr monster = GameUtil::MonsterAt(coords);
    const MonsterRenderer* view = monster ? MonsterUtil::GetRenderer(monster) : nullptr;
    // Covers an empty cell, a monster without a view and an object that was already taken.
    if (!view || view->taken) return;

    // Tested before the selected card and before the family: a statue breaks under a click even
    // while a card is held, and a petrified chest breaks instead of opening.
    if (monster->petrified) {
        Game::Instance->StartOnFloor(ManagePetrifiedMonsterClicked(monster, coords));
        return;
    }
    if (cardSelected) return;
    switch (monster->family) {
        case Monster::Family::coin: return ManageClickedCoin(monster, coords);
        case Monster::Family::chest: return ManageClickedChest(monster, coords);
        case Monster::Family::amphora: return ManageClickedAmphora(monster, coords);
        case Monster::Family::bonus: return ManageClickedBonus(monster, coords);
        case Monster::Family::diamond: return ManageClickedTolvarStone(monster);
        case Monster::Family::stairs: return Game::Instance->levelController->UseStairs(*monster);
        default: return;
    }
}

// The monster comes by value, since the routine outlives the local pointer in TakeFrontObject: it
// goes on after a pause, when that call has long returned.
Routine BoardRenderer::ManagePetrifiedMonsterClicked(MonsterPtr monster, Vector2I coords) {
    if (!Turns().IsPlayerTurn()) co_return;
    // No co_await stands between the test and this call, so nothing else can run in between and
    // start a second break in the same turn.
    Turns().SuspendPlayerTurn();
    LevelRenderer::Instance->SetInteractionPermitted(false);
    const bool isCharon = monster->name == "charon";
    // Started beside this routine and not awaited, so the death animation below does not wait for
    // it.
    if (isCharon) Game::Instance->StartOnFloor(Turns().CharonPetrifiedClick());
    // A failure is logged and the routine goes on, because ManageBoard at the end is what gets
    // asked to open the input closed above. Leaving early would skip that request.
    try {
        Turns().AddDeathAnimation(Card::KillEffect::cut, monster, coords, false);
    } catch (const std::exception& exception) {
        GameUtil::LogError("Exception catched in ManagePetrifiedMonsterClicked", exception);
    }
    PlaySFX("wall_break");
    co_await Seconds(PAUSE_AFTER_STATUE_BREAKS);
    // Charon's death ends in a new turn; until then the input stays closed.
    co_await Turns().ManageBoard({.checkVessaPetrified = !isCharon, .setInteractionPermitted = !isCharon});
}

void BoardRenderer::ManageClickedCoin(const MonsterPtr& monster, Vector2I coords) {
    LevelRenderer::Instance->nextChestOpeningCoords = coords;
    Player().ChangeCoin(1);
    Turns().CheckCoinLevelUp();
    // Each click takes one life and pays one coin: a pile with life 3 takes three clicks. `taken`
    // stays unset, as it would block the second one.
    MonsterUtil::SetLife(monster, monster->life - 1);
    Turns().AddMovingCoinAnim(SlotPosition(coords));
    GameUtil::AddDeadRockAnim(coords);
    PunchMonster(coords);
    // The board moves on only when the pile is used up; until then the player may go on clicking
    // or do something else.
    if (monster->life <= 0) {
        GameUtil::DisableMonster(coords, true);
        Turns().ManageBoardAfterPickup();
        Game::Instance->tutorialController->OnAction(TutorialController::StateType::PICK_UP_ALL_CRISTALS);
    }
    PlaySFX("coin");
}

void BoardRenderer::ManageClickedChest(const MonsterPtr& monster, Vector2I coords) {
    if (!monster->demon) {
        // An ordinary chest opens at once. A closed demon chest changes in place and costs the
        // turn, and a demon chest that is no longer closed ignores the click.
        OpenChest(ChestType::regular, monster, coords);
    } else if (GameUtil::IsClosedDemonChest(*monster)) {
        Turns().TransformMonster(coords, monster);
        Game::Instance->StartOnFloor(Turns().EndPlayerTurn());
    }
}

void BoardRenderer::ManageClickedAmphora(const MonsterPtr& monster, Vector2I coords) {
    if (monster->name == "potion") {
        Player().ChangeHealth(POTION_HEALTH);
    } else if (monster->name == "jar") {
        DrawCardsFromJar(coords);
    } else if (monster->name == "curseJar") {
        Player().ChangeXP(monster->value);
    } else if (monster->name == "amphora") {
        TakeAmphoraContents(coords);
    }
    // This ending is shared by the whole family, also by a name that matches no branch. The
    // contents are paid out earlier, so that a coin or soul sets off from the slot where the jar
    // still stands.
    PlaySFX("amphora_die");
    Remove(monster, coords, "pickup_jar");
    Turns().ManageBoardAfterPickup();
}

void BoardRenderer::TakeAmphoraContents(Vector2I coords) {
    Game& game = *Game::Instance;
    // The coin memory wins: a player who has both gets the coin and no soul, and one who has
    // neither finds the amphora empty.
    if (HasMemory(AmphoraMonsterRenderer::AMPHORA_COIN)) {
        Player().ChangeCoin(1);
        Turns().AddMovingCoinAnim(SlotPosition(coords));
    } else if (HasMemory(AmphoraMonsterRenderer::AMPHORA_SOUL)) {
        Player().ChangeXP(1);
        // In portal mode the point still counts, but nothing is shown for it.
        if (!game.run->portalMode) game.StartOnFloor(Turns().AddXPGainAnimation(SlotPosition(coords), 1));
    }
}

void BoardRenderer::ManageClickedBonus(const MonsterPtr& monster, Vector2I coords) {
    if (monster->name == "bonus") {
        // Must precede StartBonusAnimation, which picks the movie by the length of this list.
        // ManageBoardAfterPickup is not called here but waits for OnMemoryCinematicEnd.
        Game::Instance->profile->unlockedMemories.push_back(Game::Instance->run->currentFloorBonusId);
        GameUtil::DisableMonster(coords, true);
        StartBonusAnimation();
    } else if (monster->name == "shop") {
        StartPickUp(monster);
        LevelRenderer::Instance->vessaRenderer->StartLevelUpPowerAnim();
    } else if (monster->name == "chestRed") {
        OpenChest(ChestType::red, monster, coords);
    } else if (monster->name == "chestBone") {
        OpenChest(ChestType::bone, monster, coords);
    }
}

// The movies play in the order in which memories are found, whichever they are.
void BoardRenderer::StartBonusAnimation() {
    SetHudOpen(false);
    // The new memory is already in the list, so the index is its last place: the third memory
    // makes the size 3 and plays movie "2". On an empty list the subtraction would wrap around.
    Game::Instance->cinematicController->PlayMemory(
        std::to_string(Game::Instance->profile->unlockedMemories.size() - 1),
        CinematicController::SouvenirPlayContext::FromObtainedBonus);
}

void BoardRenderer::OnMemoryCinematicEnd() {
    // Other pickups do this right after the click; here it had to wait for the movie.
    Turns().ManageBoardAfterPickup();
    SetHudOpen(true);
    Game::Instance->audioController->OnInGameCinematicEnd();
}

void BoardRenderer::ManageClickedTolvarStone(const MonsterPtr& monster) {
    PlaySFX("bonus_pickup");
    // Flags the view before the stone is counted, so that clicks during the animation add no
    // further stones.
    StartPickUp(monster);
    Player().ChangeTolvarStoneCount(1);
}

Vec2 BoardRenderer::SlotPosition(Vector2I coords) const {
    const MonsterRendererContainer* slot = GetMonsterRendererContainer(coords);
    // Without a slot the board's own position serves, so an animation always has somewhere to
    // start.
    return (slot ? slot->node : node).WorldPosition();
}

}  // namespace Vessa::Renderer
