/*
 * Carries out a monster's attack, from the test whether it can act to the moment its effect lands.
 * MakeMonsterAttack repeats an attack cycle: GetReady may spend it on hiding or emerging,
 * otherwise PerformAction picks the handler for the monster's action. Handlers usually schedule
 * their effect with AfterAttackTiming and then await StartMonsterAttackAnim, so that the effect
 * lands during the animation and the next step waits for both. Mirror and shield are looked up
 * when the blow starts, not when it lands. droppedBombs is handed along for the blows a mirror
 * sends back.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "render/Effects.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/MonsterEffects.h"
#include "turn/MonsterStates.h"
#include "turn/TurnController.h"
#include "ui/hud/DeckRenderer.h"

namespace Vessa::Core {
namespace {

using MonsterAction = Monster::Action;
using GameUtil::HYDRA_FULL_LIFE;
using GameUtil::IsWoundedHydra;
using Utility::IsAnyOf;

constexpr float DELAY_AFTER_MONSTER_ATTACK = 0.4f;
constexpr float DELAY_AFTER_TRAP_ATTACK = 1;
constexpr int PETRIFIED_TURNS = 2;
constexpr int SILENCED_TURNS = 2;

bool IsFireBat(const Monster& monster) {
    return IsAnyOf(monster.name, "fireBat", "fireBatBoss");
}

// Row 0 is the nearest: medium range reaches from rows 0 and 1, not from row 2. goldenSheep is let
// through without any range.
bool Reaches(const Monster& monster, int row) {
    switch (monster.range) {
        case Monster::Range::none: return monster.name == "goldenSheep";
        case Monster::Range::close: return row == 0;
        case Monster::Range::medium: return row <= 1;
        case Monster::Range::high: return true;
    }
    return false;
}

/// A curse strikes once after being drawn out, and hides on its next turn.
bool ReadyCurse(const MonsterPtr& curse) {
    switch (curse->specificState) {
        case CurseState::hidden: return false;
        case CurseState::spent: MonsterUtil::SetSpecificState(curse, CurseState::hidden); return false;
        // Spent before the blow, so a second attack in the same turn hides the curse or finds it
        // hidden, instead of striking again.
        case CurseState::revealed: MonsterUtil::SetSpecificState(curse, CurseState::spent); return true;
        default: return true;
    }
}

/// A cyclop takes one turn to emerge and dives again as it throws.
Task<bool> ReadyCyclop(MonsterPtr cyclop) {
    const bool emerged = cyclop->specificState != CyclopState::submerged;
    PlaySFX(emerged ? "cyclops_throw" : "cyclops_emerge");
    MonsterUtil::SetSpecificState(cyclop, emerged ? CyclopState::submerged : CyclopState::emerged);
    if (!emerged) co_await Seconds(DELAY_AFTER_MONSTER_ATTACK);
    co_return emerged;
}

// True when the action may follow. False still uses up one of the monster's attacks for the turn.
Task<bool> GetReady(MonsterPtr monster) {
    if (GameUtil::IsCurseMonster(*monster)) co_return ReadyCurse(monster);
    if (monster->family == Monster::Family::cyclop) co_return co_await ReadyCyclop(monster);
    co_return true;
}

// Having the right action comes first; a thiefMaster or a neighbour that adds stealing then makes
// the attack take a card as well.
bool StealsWhenAttacking(const MonsterPtr& monster) {
    return IsAnyOf(monster->action, MonsterAction::attack, MonsterAction::attackKriss) &&
           (!CurrentLevel().FindMonsters("thiefMaster", CurrentFloor().action).empty() ||
            GameUtil::HasAddStealNeighbour(GameUtil::CellOf(monster)));
}

Routine RegrowHydra(MonsterPtr hydra) {
    // Capped at full life: one point short of it with a regeneration of 2, the hydra gains 1.
    MonsterUtil::SetLife(hydra, std::min(HYDRA_FULL_LIFE, hydra->life + ModeTuning().hydraRegeneration));
    if (MonsterUtil::GetRenderer(hydra)) co_await Seconds(DELAY_AFTER_MONSTER_ATTACK);
}

/// Burning and soaking show on the card first, and on the monster afterwards.
Routine AfflictHand(MonsterPtr monster, void (*afflict)()) {
    co_await Seconds(Renderer::Effects::MONSTER_ATTACK_TIMING);
    afflict();
    co_await TurnController::StartMonsterAttackAnim(monster);
}

}  // namespace

bool TurnController::CanMonsterAttack(const MonsterPtr& monster, int row) const {
    if (!monster || !GameUtil::IsAlert(*monster)) return false;
    if (monster->family == Monster::Family::cat &&
        !PlayerCardsController::FindCardsInHand("arrowCat").empty()) {
        return false;
    }
    if (monster->action == MonsterAction::petrify && IsVessaPetrified()) return false;
    // Hidden alone is refused: a spent curse has to get through so that ReadyCurse can hide it.
    if (GameUtil::IsCurseMonster(*monster) && monster->specificState == CurseState::hidden) return false;
    if (monster->action == MonsterAction::gaze && CurrentLevel().FindPetrifiedMonsters(true).empty())
        return false;
    if (monster->name == "bear" && monster->specificState != BearState::unhappy) return false;
    // Distance does not matter to a fire bat, or to a wounded hydra, which regrows instead of
    // hitting.
    return IsWoundedHydra(*monster) || IsFireBat(*monster) || Reaches(*monster, row);
}

Routine TurnController::MakeMonsterAttack(MonsterPtr monster, DroppedBombs droppedBombs) {
    if (!GameUtil::IsOnBoard(monster) || !CanMonsterAttack(monster, GameUtil::CellOf(monster).y)) co_return;
    if (monster->name == "tolvar") co_await ManageBoard();

    // The board is checked before each attack, because the last one may have removed the monster,
    // as a mirrored blow can kill it. With a count of 2 and an attackPerTurn of 3, the attack
    // action strikes up to 6 times.
    for (int left = GameUtil::GetMonsterAttackCount(*monster); left > 0 && GameUtil::IsOnBoard(monster);
         --left) {
        if (co_await GetReady(monster)) {
            PlayMonsterAttackSound(*monster);
            if (StealsWhenAttacking(monster)) {
                // Scheduled before the action, so that the theft lands with the first blow of this
                // cycle.
                AfterAttackTiming([monster] { MonsterEffects::StealCardsFromDeck(monster, 1); });
            }
            co_await PerformAction(monster, droppedBombs);
        }
        // With this tuning the curse hides at once; otherwise it stays spent until ReadyCurse
        // hides it on its next attempt.
        if (GameUtil::IsCurseMonster(*monster) && monster->specificState == CurseState::spent &&
            ModeTuning().curseMonsterHideAfterAttack) {
            MonsterUtil::SetSpecificState(monster, CurseState::hidden);
        }
    }
}

// Awaited handlers hold back the next attack, while those given to AddPendingEffect run on beside
// it.
Routine TurnController::PerformAction(MonsterPtr monster, DroppedBombs droppedBombs) {
    using namespace MonsterEffects;
    switch (monster->action) {
        case MonsterAction::none: MonsterUtil::SetTrigger(monster, "Attack"); break;
        case MonsterAction::attack:
            for (int i = 0; i < monster->attackPerTurn && monster->life > 0; ++i)
                co_await Strike(monster, droppedBombs);
            break;
        case MonsterAction::attackKriss: co_await Strike(monster, droppedBombs); break;
        case MonsterAction::stuff: co_await SpringTrap(monster, droppedBombs); break;
        case MonsterAction::poison: co_await AttackWith(monster, [monster] { Poison(monster); }); break;
        case MonsterAction::burnDeck: {
            // The damage figure serves as the number of cards, and is read now although the theft
            // comes later.
            const int count = GameUtil::GetMonsterDamage(*monster, false);
            co_await AttackWith(monster, [monster, count] { StealCardsFromDeck(monster, count); });
            break;
        }
        case MonsterAction::fire: co_await AfflictHand(monster, BurnCardFromHand); break;
        case MonsterAction::water: co_await AfflictHand(monster, WetCardFromHand); break;
        case MonsterAction::protect:
            if (IsFireBat(*monster)) AddPendingEffect(StartTask(AfflictHand(monster, BurnCardFromHand)));
            break;
        case MonsterAction::armor: co_await AttackWith(monster, MonsterCreateArmors); break;
        case MonsterAction::increaseDamageAnvil:
            co_await AttackWith(monster, MonsterIncreaseDamageAnvil);
            break;
        case MonsterAction::gaze: co_await ManageGaze(monster); break;
        case MonsterAction::petrify: co_await HandlePetrifyMonsterAction(monster, droppedBombs); break;
        case MonsterAction::silence: co_await HandleSilenceMonsterAction(monster, droppedBombs); break;
        case MonsterAction::silenceAndRemoveHand:
            co_await HandleSilenceMonsterAction(monster, droppedBombs);
            // Comes after the silence and its animation, so the hand is not pulled away in
            // mid-blow.
            co_await PlayerCards().ReturnHandToDeck();
            break;
        case MonsterAction::throwTrap: co_await HandleThrowTrapAction(monster); break;
        case MonsterAction::throwMonster:
            AddPendingEffect(StartTask(ThrowMonstersAfterAttackTiming(monster)));
            co_await StartMonsterAttackAnim(monster);
            break;
        case MonsterAction::tolvar: co_await ManageTolvarAction(); break;
        default: break;  // The others work by their presence, or when they are hit.
    }
}

Routine TurnController::Strike(MonsterPtr monster, DroppedBombs droppedBombs) {
    if (IsWoundedHydra(*monster)) {
        co_await RegrowHydra(monster);
        co_return;
    }
    if (monster->name == "bomber") _waitedForAnimators.emplace_back(MonsterUtil::GetAnimator(monster));
    co_await MakeMonsterInflictDamage(monster, droppedBombs);
}

// The trap strikes, lingers so that the player sees why, then leaves the board.
Routine TurnController::SpringTrap(MonsterPtr trap, DroppedBombs droppedBombs) {
    if (!IsAnyOf(trap->name, "trap", "trapRed", "trapCard")) co_return;
    const bool takesHand = trap->name == "trapCard";
    if (takesHand) {
        co_await StartMonsterAttackAnim(trap);
    } else {
        co_await MakeMonsterInflictDamage(trap, droppedBombs);
    }
    // trapCard deals no damage and takes the hand after this pause. Unless a mirror adds its own
    // blow, a trap with a renderer stays for about 0.4 + 1 = 1.4 seconds.
    co_await Seconds(DELAY_AFTER_TRAP_ATTACK);
    if (takesHand) PlayerCards().DestroyHand();
    RemoveMonster(trap);
    if (HasPower("stealTrap")) {
        PlayerCards().AddCardToDeck(trap->name, {.gainHealthWithDeckLifePower = true});
        Views().deckRenderer->UpdateCardCount();
    }
}

// Four outcomes in this order: a mirror sends back a blow of 1 whatever the damage, an open guard
// lets the damage through, a breaking attack breaks the shield instead of wounding her, and
// otherwise the shield takes the blow.
Routine TurnController::MakeMonsterInflictDamage(MonsterPtr monster, DroppedBombs droppedBombs) {
    const int damage = GameUtil::GetMonsterDamage(*monster, true);
    if (Player().IsMirrorReflecting()) {
        VessaView().ShieldBlock(static_cast<float>(damage));
        co_await StartMonsterAttackAnim(monster);
        co_await DamageMonster(monster, {.damageType = Card::DamageType::weapon,
                                         .damageTypeForMagicFriend = Card::DamageType::weapon,
                                         .damage = 1,
                                         .droppedBombs = droppedBombs,
                                         .mirroredAttack = true});
        co_return;
    }

    if (!Player().IsShieldBlocking()) {
        _damageOnPlayer += damage;
        DamagePlayer(damage, monster->action == MonsterAction::attackKriss || monster->name == "trapRed");
    } else if (monster->breakShield) {
        AfterAttackTiming([] { Player().BreakShield(); });
    } else {
        ShieldBlocksDamage(damage);
    }
    co_await StartMonsterAttackAnim(monster);
}

void TurnController::DamagePlayer(int damage, bool damageMaxHealth) {
    // The effect runs after this call has returned, so both values are copied. A blow of 3 from
    // attackKriss or trapRed asks for 3 off the maximum health instead of the current.
    AfterAttackTiming([damage, damageMaxHealth] {
        if (damageMaxHealth) {
            Player().ChangeMaxHealth(-damage, true, true);
        } else {
            Player().ChangeHealth(-damage);
        }
    });
}

void TurnController::ShieldBlocksDamage(int damage) {
    AfterAttackTiming([damage] { GameUtil::ShieldBlocksDamage(damage); });
}

Routine TurnController::ManageGaze(MonsterPtr monster) {
    const auto statues = CurrentLevel().FindPetrifiedMonsters(true);
    // CanMonsterAttack saw a statue before the first attack, but a second gaze in the same turn
    // may follow the waking of the last one.
    if (statues.empty()) co_return;
    SetMonsterPetrifiedAfterAttackTiming(Utility::PickRandom(statues), false);
    co_await StartMonsterAttackAnim(monster);
}

// A mirror turns the petrification on the monster itself, a plain shield just stops it. When she
// is undefended and petrified already, the handler does nothing, not even the animation.
Routine TurnController::HandlePetrifyMonsterAction(MonsterPtr monster, DroppedBombs droppedBombs) {
    if (Player().IsDefended()) {
        if (Player().IsMirrorReflecting()) SetMonsterPetrifiedAfterAttackTiming(monster, true);
        co_await StartMonsterAttackAnim(monster);
        VessaView().ShieldBlock(1);
    } else if (!IsVessaPetrified()) {
        PetrifyVessa();
        co_await MakeMonsterInflictDamage(monster, droppedBombs);
    }
}

Job TurnController::PetrifyVessa() {
    return AfterAttackTiming([this] {
        PlayerCards().OnCardSelected(nullptr);
        _vessaPetrified = PETRIFIED_TURNS;
        PlaySFX("petrify");
        Renderer::BoardRenderer::CloudAnim(Renderer::MonsterRendererConstants::Instance->petrifiedCloudAnim)
            .StartAnim(VessaView().petrifyEffectContainer);
        VessaView().SetPetrified(true);
    });
}

void TurnController::SetMonsterPetrifiedAfterAttackTiming(const MonsterPtr& monster, bool petrified) {
    AfterAttackTiming([monster, petrified] {
        // The monster may have left the board during the delay; its pointer is still valid, as the
        // effect shares ownership.
        if (GameUtil::IsOnBoard(monster)) MonsterUtil::SetPetrified(monster, petrified);
    });
}

// A shield stops the blow, but not the silence.
Routine TurnController::HandleSilenceMonsterAction(MonsterPtr monster, DroppedBombs droppedBombs) {
    if (Player().IsMirrorReflecting()) {
        VessaView().ShieldBlock(1);
        co_await StartMonsterAttackAnim(monster);
        co_await DamageMonster(monster, {.damageType = Card::DamageType::magic,
                                         .damage = 1,
                                         .killEffect = Card::KillEffect::burn,
                                         .droppedBombs = droppedBombs,
                                         .cardName = "thunder"});
        co_return;
    }
    AfterAttackTiming([] { Player().SetSilenced(SILENCED_TURNS); });
    // MakeMonsterInflictDamage plays the attack itself, so the animation is started here for
    // harmless monsters alone.
    if (monster->damage > 0) {
        co_await MakeMonsterInflictDamage(monster, droppedBombs);
    } else {
        co_await StartMonsterAttackAnim(monster);
    }
}

Routine TurnController::AttackWith(MonsterPtr monster, Action effect) {
    // Scheduled before the wait, since doing it afterwards would land the effect when the
    // animation is over.
    AfterAttackTiming(std::move(effect));
    co_await StartMonsterAttackAnim(monster);
}

Routine TurnController::StartMonsterAttackAnim(MonsterPtr monster) {
    // Without a renderer there is no wait at all, and a scheduled effect may still be pending on
    // return.
    if (!MonsterUtil::GetRenderer(monster)) co_return;
    MonsterUtil::SetTrigger(monster, "Attack");
    // In two waits, so that whatever lands with the blow has landed by the end, however long a frame takes.
    co_await Seconds(Renderer::Effects::MONSTER_ATTACK_TIMING);
    // The two waits add up to 0.4 seconds, which holds as long as MONSTER_ATTACK_TIMING does not
    // exceed that figure.
    co_await Seconds(DELAY_AFTER_MONSTER_ATTACK - Renderer::Effects::MONSTER_ATTACK_TIMING);
}

// A hydra below full life sounds as it regrows, apart from one with 1 life in Easy mode. Traps
// sound at once, the others with the blow.
void TurnController::PlayMonsterAttackSound(const Monster& monster) {
    if (GameUtil::IsHydra(monster) && monster.life != HYDRA_FULL_LIFE) {
        const bool silent = monster.life == 1 && CurrentProfile().gameMode == GameMode::Easy;
        if (!silent) PlayMonsterAttackSoundAtCorrectTiming("hydra_grow");
    } else if (monster.family != Monster::Family::trap) {
        PlayMonsterAttackSoundAtCorrectTiming(monster.attackSound);
    } else if (!monster.attackSound.empty()) {
        PlaySFX(monster.attackSound);
    }
}

void TurnController::PlayMonsterAttackSoundAtCorrectTiming(const std::string& sound) {
    // sound is copied into the callback, since the caller's string may be gone when the delay
    // ends.
    if (!sound.empty()) CallAfter(Renderer::Effects::MONSTER_ATTACK_TIMING, [sound] { PlaySFX(sound); });
}

}  // namespace Vessa::Core
