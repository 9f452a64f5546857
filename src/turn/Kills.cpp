/*
 * Settles what follows a kill: the rewards, the look of the death, what rises or appears in its
 * place, and the smashing of leftover chests. RecordKill notes a kill in two lists that feed
 * different steps. ManageKilledMonsters reads the turn's list to bring back skeletons and dogs,
 * and ManageBossKilled empties the sub-turn's list to decide on a shop. AddDeathAnimation works on
 * a monster still standing in its cell, and hands over to TransformMonster when something is left
 * behind.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRenderer.h"
#include "turn/MonsterStates.h"
#include "turn/TurnController.h"
#include "ui/hud/DeckRenderer.h"

namespace Vessa::Core {
namespace {

using Family = Monster::Family;

// A fixed gain: a card's increaseMaxHP only has to be above 0, its size does not count.
constexpr int MAX_HEALTH_PER_KILL = 3;

// The sources add up: a demon of the skelet family killed by arrowGhost with a leech of 2, while
// swordBone is owned, gives 2 + 1 + 1 = 4. card may be null.
int GetHealthForKill(const Monster& monster, const Hit& hit, const Card* card) {
    int health = monster.demon ? hit.leech : 0;
    if (monster.family == Family::skelet && PlayerCardsController::OwnsCard("swordBone")) ++health;
    // Owning arrowGhost extends its gain to cards whose replayFamily is arrow; both conditions
    // together still give 1.
    const bool hauntedArrow =
        card && card->replayFamily == "arrow" && PlayerCardsController::OwnsCard("arrowGhost");
    if (hit.cardName == "arrowGhost" || hauntedArrow) ++health;
    return health;
}

/// Charon's death either brings him back with a new board or leaves the floor's only exit, and the last
/// pandora is an exit too.
bool LeavesSomethingBehind(const MonsterPtr& monster, bool allowTransform) {
    if (monster->transformsInto.empty()) return false;
    // Charon's stage alone decides, so allowTransform cannot keep him from leaving something.
    if (monster->name == "charon") return monster->specificState <= CHARON_LAST_STAGE;
    if (monster->name == "pandora") {
        auto others = CurrentLevel().FindMonsters("pandora");
        // The dying pandora may still be in the list and must not count as another one.
        std::erase(others, monster);
        if (!others.empty()) return false;
    }
    return allowTransform;
}

/// The dead never rise behind the stairs, where nothing could reach them.
Vector2I GetRevivalCell(Vector2I grave) {
    // Searches the column from row 0 up to the grave: for a grave in row 3 and stairs in row 1,
    // the monster rises in row 1.
    for (int row = 0; row < grave.y; ++row) {
        const MonsterPtr monster = GameUtil::MonsterAt({grave.x, row});
        if (monster && monster->family == Family::stairs) return {grave.x, row};
    }
    return grave;
}

}  // namespace

void TurnController::RecordKill(const MonsterPtr& monster, Vector2I coords) {
    CurrentRun().monstersKilledThisTurn.push_back({monster, coords});
    _monstersKilledThisSubTurn.push_back({monster, coords});
}

void TurnController::PayKillRewards(const MonsterPtr& monster, Vector2I coords, const Hit& hit) {
    const Card* card = Content().FindCardByName(hit.cardName);
    if (MonsterUtil::UseInStats(*monster)) {
        CurrentProfile().statistics.MonsterKilled(MonsterUtil::GetMonsterNameForStats(*monster));
    }
    if (monster->Extraturn()) Player().ChangeHourglassCount(1);
    StealCard(monster, hit.stealAmount, coords);
    if (card && card->increaseMaxHP > 0) Player().ChangeMaxHealth(MAX_HEALTH_PER_KILL, true, false);
    if (monster->family == Family::wall && HasFriend("stone")) {
        PlayerCards().AddCardToDeck("stone", {.gainHealthWithDeckLifePower = true});
        StartStealCardAnim("stone", 1, coords);
    }
    Player().ChangeHealth(GetHealthForKill(*monster, hit, card));
    Player().ChangeCoin(GameUtil::GetCoinGain(*monster, hit.greed));

    // Withholds experience alone; the stolen card, health and coins above are already dealt with.
    if (!hit.allowEarnXP) return;
    if (monster->demon) {
        const int xp = GameUtil::GetXPGain(*monster, hit.damageTypeForMagicFriend);
        Player().ChangeXP(xp);
        const auto* view = MonsterUtil::GetRenderer(monster);
        if (view && !CurrentRun().portalMode) StartTask(AddXPGainAnimation(view->node.WorldPosition(), xp));
    } else if (monster->name == "curseJar") {
        Player().ChangeXP(monster->value);
    }
}

void TurnController::StealCard(const MonsterPtr& monster, int amount, Vector2I from) {
    if (!monster || monster->steal.empty()) return;
    PlayerCards().AddCardToDeck(monster->steal, NEW_CARD, amount);
    Views().deckRenderer->UpdateCardCount();
    StartStealCardAnim(monster->steal, amount, from);
}

void TurnController::AddDeathAnimation(Card::KillEffect killEffect, const MonsterPtr& monster,
                                       Vector2I coords, bool allowTransform,
                                       const DroppedBombs& droppedBombs) {
    // A monster that has already left its cell, or was replaced there, is not put to death again.
    if (!monster || GameUtil::MonsterAt(coords) != monster) return;
    if (monster->name == "charon") {
        _charonDied = true;
        _charonSpecificState = monster->specificState;
    }

    const bool transforms = LeavesSomethingBehind(monster, allowTransform);
    const bool bursts = transforms && monster->name == "tear";
    if (monster->demon || Utility::IsAnyOf(monster->family, Family::trap, Family::amphora)) {
        AddKillEffect(killEffect, monster, bursts);
    } else if (!bursts) {
        // A bursting tear skips this and goes straight on to TransformMonster.
        GameUtil::DisableMonster(coords, true);
    }
    if (transforms)
        TransformMonster(coords, monster, {.droppedBombs = droppedBombs, .consequenceOfDeath = true});
}

// Necromancers raise the skeletons killed this turn, and dogs call back their own.
Routine TurnController::ManageKilledMonsters() try {
    const auto necromancers =
        CurrentLevel().FindMonstersWithAction(Monster::Action::necromancer, true, false);
    const auto cerberuses = CurrentLevel().FindMonstersWithFamily(Family::dog, false);

    bool reanimated = false;
    // Works on a copy, because awaiting InstantiateMonster gives other code the chance to add
    // kills to the run's list.
    for (const auto& [monster, grave] : std::vector(CurrentRun().monstersKilledThisTurn)) {
        const bool raised = monster->family == Family::skelet && !necromancers.empty();
        const bool calledBack = monster->family == Family::dog && !cerberuses.empty();
        if (!raised && !calledBack) continue;
        const std::string name = monster->name == "dogA" ? "dog" : monster->name;
        // No slot means that nothing was placed, and it does not count as a revival.
        if (Slot* slot = co_await InstantiateMonster(name, GetRevivalCell(grave))) {
            slot->monsterRenderer->animator->SetTrigger("Creation");
            reanimated = true;
        }
    }
    if (!reanimated) co_return;

    // Dogs take the scene when both kinds are present, even if a skeleton is what rose.
    if (cerberuses.empty()) {
        for (const MonsterPtr& necromancer : necromancers) MonsterUtil::SetTrigger(necromancer, "Attack");
        PlaySFX("skeleton_revive");
    } else {
        for (const MonsterPtr& cerberus : cerberuses) {
            MonsterUtil::SetTrigger(cerberus, "Bark");
            PlaySFX("dog_bark");
        }
        PlaySFX("monster_revive");
    }
} catch (const std::exception& failure) {
    // The failure ends here, so whoever awaits this routine goes on with the monsters raised so
    // far.
    Log::Error("Exception in ManageKilledMonsters ; {}", failure.what());
}

// The last boss of a floor leaves a shop where it fell.
Routine TurnController::ManageBossKilled() {
    std::optional<Vector2I> grave;
    // The list is emptied even if no shop follows, and of two bosses in it the later gives the
    // cell.
    for (const auto& [monster, coords] : std::exchange(_monstersKilledThisSubTurn, {})) {
        if (monster->boss) grave = coords;
    }
    if (grave && CurrentLevel().FindAliveBosses().empty() && !CurrentRun().portalMode) {
        co_await InstantiateMonster("shop", *grave);
    }
}

// At the end of a spirit track one of three chests may be opened, or two with every cristal picked.
void TurnController::OnOpenChestPopupContentClose() {
    if (!CurrentFloor().IsPortalModeReward()) return;
    const Level& level = CurrentLevel();
    auto chests = level.FindMonstersWithFamily(Family::chest, false);
    Utility::Merge(chests, level.FindMonsters("chestRed"));
    Utility::Merge(chests, level.FindMonsters("chestBone"));

    // The number of chests that must stay shut: of three, opening one leaves 2 and ends it; with
    // all cristals a second may be opened, since 2 is above 1.
    const int forbidden = CurrentRun().AllCristalsPicked() ? 1 : 2;
    if (std::ssize(chests) <= forbidden) StartTask(SmashChests(std::move(chests)));
}

// Takes the list by value, as the coroutine outlives the call that started it. The blows run side
// by side, and ManageBoard comes after the wait for the animators.
Routine TurnController::SmashChests(std::vector<MonsterPtr> chests) {
    for (const MonsterPtr& chest : chests) {
        StartTask(DamageMonster(
            chest, {.damage = OBLITERATING_DAMAGE, .allowEarnXP = false, .allowBombAndTransform = false}));
    }
    co_await WaitForAnimators();
    // The stairs may have stood behind one of them.
    co_await ManageBoard();
}

}  // namespace Vessa::Core
