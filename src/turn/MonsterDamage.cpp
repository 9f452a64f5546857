/*
 * Resolves one hit on a monster, from the blow to its consequences. DamageMonster takes its own
 * copy of the hit, lets weaknesses rewrite it, weighs it against the shield and offers it to
 * DeflectHit, which may end the matter there. Otherwise the damage lands, wears the shield or goes
 * back to the player, and the life that remains decides between ShowMonsterSurvives and
 * KillMonster. The order counts: the shield is weighed before it can be stripped, and later steps
 * read the hit as the earlier ones left it.
 */
#include <algorithm>

#include "audio/SFXUtil.h"
#include "core/InPlay.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRenderer.h"
#include "turn/MonsterEffects.h"
#include "turn/MonsterStates.h"
#include "turn/TurnController.h"

namespace Vessa::Core {
namespace {

using DamageType = Card::DamageType;
using Family = Monster::Family;
using Shield = Monster::Shield;

constexpr int HYDRA_EXTRA_DAMAGE = 2;
constexpr int TEARS_PER_CHEST = 5;
constexpr int TIME_CARD_HEALTH_PER_KILL = 3;

// The shield factor: what a point of damage is worth against the monster. Below 0 it goes to Vessa.
constexpr int LANDS = 1;
constexpr int BLOCKED = 0;
constexpr int SENT_BACK = -1;
constexpr int SENT_BACK_TENFOLD = -10;

// Advances the run's tear count, so it must be called once for each burst. When the count goes
// from 4 to 5 the remainder is 0 and a chest comes out; a count of 6 falls to the even draw
// between the other two.
std::string GetTearTransformName() {
    if (++CurrentRun().tearCount % TEARS_PER_CHEST == 0) return "chest";
    return Random::Value() < 0.5f ? "skelet" : "archer";
}

// The order decides which rule wins. A hydra hit for 3 takes 5, while a hit of 0 stays 0.
// Petrification comes last and overrides the damage set above, yet a petrified tear struck for
// more than 0 has by then advanced the tear count and chosen its transformation.
void ApplyWeaknesses(Monster& monster, Hit& hit) {
    if (monster.name == "anvil" && hit.damageTypeForMagicFriend == DamageType::magic)
        hit.damage = CRUSHING_DAMAGE;
    if (GameUtil::IsHydra(monster) && hit.damage > 0) hit.damage += HYDRA_EXTRA_DAMAGE;
    if (monster.name == "tear" && hit.damage > 0) {
        hit.damage = OBLITERATING_DAMAGE;
        monster.transformsInto = GetTearTransformName();
        PlaySFX("tear");
    }
    if (monster.petrified) {
        hit.damage = CRUSHING_DAMAGE;
        hit.allowBombAndTransform = false;
    }
}

// The first match wins. The bat shield is tested ahead of petrification, so stone does not open
// it, whereas petrified monsters lose the benefit of magic and weapon shields. An unstoppable hit
// matches none of the shields and lands.
int GetShieldFactor(const Monster& monster, DamageType type) {
    if (monster.batShield && type != DamageType::unstoppable) return BLOCKED;
    if (monster.petrified) return LANDS;
    if (type == DamageType::magic && monster.shield == Shield::magicPlus) return SENT_BACK_TENFOLD;
    if (type == DamageType::magic && monster.shield == Shield::magic) return SENT_BACK;
    return type == DamageType::weapon && monster.shield == Shield::weapon ? BLOCKED : LANDS;
}

void ToggleBear(const MonsterPtr& bear) {
    const bool happy = bear->specificState == BearState::happy;
    MonsterUtil::SetSpecificState(bear, happy ? BearState::unhappy : BearState::happy);
}

void PlayHitSound(const Monster& monster) {
    if (monster.family == Family::stairs) PlaySFX("stairs_hit");
    if (monster.family == Family::wall) PlaySFX("wall_break");
    if (monster.family == Family::chest) PlaySFX("chest_hit");
    if (GameUtil::IsHydra(monster)) PlaySFX("snake_die");
}

}  // namespace

Routine TurnController::DamageMonster(MonsterPtr monster, Hit hit) {
    const Vector2I coords = GameUtil::CellOf(monster);
    // A tear keeps its cell while it bursts.
    if (coords == NO_CELL || (monster->name == "tear" && monster->life == 0)) co_return;

    ApplyWeaknesses(*monster, hit);
    const int factor = GetShieldFactor(*monster, hit.damageType);
    if (factor < 0) PlaySFX("mirror_effect");

    if (!DeflectHit(monster, coords, hit)) {
        // The factor was taken beforehand, so a weapon hit that breaks a weapon shield is still
        // blocked by it.
        if (hit.breakShield && StripShield(monster)) PlaySFX("armor_break");
        // A hit of 4 against a factor of -10 becomes -40, and the branch below turns it into 40
        // points aimed at the player.
        hit.damage *= factor;
        if (factor < 0) {
            HurtUnlessDefended(-hit.damage, monster->damage);
        } else if (factor == BLOCKED) {
            MonsterUtil::DamageShield(monster);
        } else if (monster->family != Family::coin || !HasPower("magicFire")) {
            MonsterUtil::SetLife(monster, std::max(0, monster->life - hit.damage), hit.cardName);
        }

        if (hit.cardName != "words") AddAttackAnimation(hit.killEffect, coords, hit.cardName);
        if (monster->life > 0) {
            ShowMonsterSurvives(monster, coords, hit);
        } else {
            co_await KillMonster(monster, coords, std::move(hit));
        }
    }
    co_await NextFrame();
}

// The monsters that answer a blow in some other way than by taking damage.
bool TurnController::DeflectHit(const MonsterPtr& monster, Vector2I coords, const Hit& hit) {
    // The first three answers ignore the damage type, so unstoppable hits end in them too. A curse
    // monster is spared once: while it stays revealed, a later hit goes on to the ordinary path.
    if (GameUtil::IsCurseMonster(*monster) && monster->specificState == CurseState::hidden) {
        MonsterUtil::SetSpecificState(monster, CurseState::revealed);
        _curseMonstersGoingOut.push_back(monster);
        return true;
    }
    if (GameUtil::IsClosedDemonChest(*monster)) {
        TransformMonster(coords, monster);
        return true;
    }
    if (monster->name == "wallPortal") return true;

    const bool stoppable = hit.damageType != DamageType::unstoppable;
    const bool submerged = monster->family == Family::cyclop &&
                           monster->specificState == CyclopState::submerged && !hit.mirroredAttack &&
                           !Utility::IsAnyOf(hit.cardName, "kriss", "tolvarKriss");
    const bool covered =
        monster->family == Family::hoplite && stoppable && !CanDamageHoplite(monster->specificState);
    const bool tickled = monster->name == "bear" && stoppable;
    if (!submerged && !covered && !tickled) return false;

    BoardView().PunchMonster(coords);
    if (tickled) ToggleBear(monster);
    return true;
}

// Those of lower rank cover the others, even against the card that kills them.
bool TurnController::CanDamageHoplite(int maxSpecificState) const {
    // With states 0, 1 and 2 in the list, 0 can be hit, while 1 and 2 are covered because 0 is
    // lower. Equal states do not cover each other, and an empty list leaves everyone open.
    return std::ranges::none_of(_hoplitesBeforePlayCard, [&](const MonsterPtr& hoplite) {
        return hoplite->specificState < maxSpecificState;
    });
}

bool TurnController::StripShield(const MonsterPtr& monster) {
    if (monster->shield == Shield::none) return false;
    AddRemoveShieldAnim(monster);
    MonsterUtil::SetShield(monster, Shield::none);
    return true;
}

void TurnController::HurtUnlessDefended(int damage, int shieldWear) {
    if (Player().IsDefended()) {
        ShieldBlocksDamage(shieldWear);
    } else {
        Player().ChangeHealth(-damage);
    }
}

void TurnController::ShowMonsterSurvives(const MonsterPtr& monster, Vector2I coords, const Hit& hit) {
    BoardView().PunchMonster(coords);
    Renderer::MonsterRenderer* view = MonsterUtil::GetRenderer(monster);
    if (view && monster->name == "anvil") {
        MonsterUtil::SetTrigger(monster, "Hit");
        MonsterEffects::MonsterCreateArmors();
    }
    if (hit.strongStealPowerApplicable && HasPower("strongSteal"))
        StealCard(monster, hit.stealAmount, coords);
    // The damage has been multiplied by the shield factor by now, so a blocked hit is 0, a
    // returned one is not above 0, and neither shows dead sprites.
    if (view && GameUtil::IsHydra(*monster) && hit.damage > 0) {
        AddProceduralDeadSpritesAnim(view->deadSprites, MonsterUtil::GetRendererContainer(monster)->node,
                                     {.scale = view->deadSpritesScale});
    }
    PlayHitSound(*monster);
}

Routine TurnController::KillMonster(MonsterPtr monster, Vector2I coords, Hit hit) {
    Run& run = CurrentRun();
    if (monster->Stronger()) ++run.strongerMonstersKilled;
    RecordKill(monster, coords);
    Views().nextChestOpeningCoords = coords;
    if (run.timeCardActive) Player().ChangeHealth(TIME_CARD_HEALTH_PER_KILL);

    if (GameUtil::IsFireBomb(*monster)) {
        hit.killEffect = Card::KillEffect::bomb;
        co_await ScorchCellsBehind(coords, nullptr);
    }
    Audio::SFXUtil::OnMonsterDeath(*monster, hit.killEffect);
    PayKillRewards(monster, coords, hit);

    // Only a blade splits a fire into a bomb.
    const bool quenched = GameUtil::IsFireMonster(*monster) && hit.damageType != DamageType::weapon;
    AddDeathAnimation(hit.killEffect, monster, coords, hit.allowBombAndTransform && !quenched,
                      hit.droppedBombs);

    const auto portals = CurrentLevel().FindMonsters("wallPortal");
    // The first wall portal becomes the stairs portal once no demon is left.
    if (!portals.empty() && CurrentLevel().FindAllDemons().empty()) {
        TransformMonster(GameUtil::CellOf(portals.front()), portals.front(),
                         {.specialMonsterName = "stairsPortal"});
    }
}

}  // namespace Vessa::Core
