/*
 * Changes the state of monsters on the board and brings their views into line. The setters write
 * the model first or compare against its old value, then look up the view through
 * `GetRendererContainer` and skip the visual part when there is none. Life is the most involved:
 * `SetLife` sends demons to `SetDemonLife`, which breaks armour, and other objects to splinters or
 * to the opening of a secret wall. The rest answers questions about statistics and secret walls,
 * finds Tolvar, and offers coroutines that wait for an animator to reach a state.
 */
#include "core/rules/MonsterUtil.h"

#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterKinds.h"
#include "foundation/Collections.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "turn/TurnController.h"

namespace Vessa::Core::MonsterUtil {
namespace {

using Family = Monster::Family;
using Renderer::MonsterRenderer;
using Renderer::MonsterRendererConstants;
using Utility::IsAnyOf;

constexpr int ARMOR_PIECES = 3;
/// Thicker armour breaks into the same pieces as this.
constexpr int THICKEST_PICTURED_ARMOR = 20;
constexpr float SPLINTER_SCALE = 0.3f;

// The caller names the one indicator that its change touches, as a pointer to a member function,
// which keeps the test for a missing view in one place.
void Refresh(const MonsterPtr& monster, void (MonsterRenderer::*update)()) {
    if (MonsterRenderer* view = GetRenderer(monster)) (view->*update)();
}

void SetDemonLife(const MonsterPtr& demon, int life) {
    // The last point of life carries no armour. This reads the old life, so it has to come before
    // the assignment below: a demon going from 4 to 2 breaks armour of level 3, while one going
    // from 1 to 0 has none to break.
    const int armorLevel = demon->life - 1;
    auto* slot = GetRendererContainer(demon);
    if (slot && GameUtil::IsHydra(*demon)) {
        // Its life shows as heads, not as armour.
        if (life > 0) slot->monsterRenderer->animator->SetInteger("Life", life);
    } else if (slot && life < demon->life && armorLevel > 0) {
        // A killing blow breaks the armour without its sound.
        AddBrokenArmorAnim(armorLevel, *slot, life > 0);
    }
    demon->life = life;
    Refresh(demon, &MonsterRenderer::UpdateArmorIndicator);
}

void ShowObjectDamage(const MonsterPtr& object) {
    auto* slot = GetRendererContainer(object);
    if (!slot) return;
    // Coins and walls crumble as rock, while chests, bonuses and anvils throw splinters of their
    // own sprites. Objects of other kinds return early and are not redrawn either.
    if (IsAnyOf(object->family, Family::coin, Family::wall)) {
        GameUtil::AddDeadRockAnim(*slot);
    } else if (IsAnyOf(object->family, Family::chest, Family::bonus) || object->name == "anvil") {
        Turns().AddProceduralDeadSpritesAnim(slot->monsterRenderer->deadSprites, slot->node,
                                             {.scale = SPLINTER_SCALE});
    } else {
        return;
    }
    slot->monsterRenderer->UpdateAll();
}

// The parameters are taken by value because the coroutine outlives the call, and a reference or
// view could dangle after the first suspension. The handle is tested again each frame, since the
// animator can be destroyed or switched off during the wait.
Routine WaitForState(Handle<Animator> animator, std::string state) {
    while (animator && animator->IsActive() && !animator->IsInState(state)) co_await NextFrame();
}

}  // namespace

// The lookups below build on this one, so a null monster and a monster without a view both come
// out as null.
Renderer::MonsterRendererContainer* GetRendererContainer(const MonsterPtr& monster) {
    return monster ? BoardView().FindMonsterRendererContainer(monster) : nullptr;
}

MonsterRenderer* GetRenderer(const MonsterPtr& monster) {
    auto* slot = GetRendererContainer(monster);
    return slot ? slot->monsterRenderer.Get() : nullptr;
}

Animator* GetAnimator(const MonsterPtr& monster) {
    MonsterRenderer* view = GetRenderer(monster);
    return view ? view->animator : nullptr;
}

void SetTrigger(const MonsterPtr& monster, std::string_view trigger) {
    if (Animator* animator = GetAnimator(monster)) animator->SetTrigger(trigger);
}

void SetBeforeJump(const MonsterPtr& monster, bool beforeJump) {
    if (Animator* animator = GetAnimator(monster)) animator->SetBool("BeforeJump", beforeJump);
}

void AddPuff(const MonsterPtr& monster, const Template* puff) {
    if (auto* slot = GetRendererContainer(monster))
        Renderer::BoardRenderer::CloudAnim(puff).StartAnim(slot->node);
}

bool SetStunned(const MonsterPtr& monster, int duration, bool playSFX) {
    if (!monster || !monster->demon) return false;
    // The duration is stored before the view is looked up, so a false result does not mean that
    // the stun failed. A demon without a view is stunned silently.
    monster->stunned = duration;
    MonsterRenderer* view = GetRenderer(monster);
    if (!view) return false;
    view->UpdateStunnedIndicator();
    if (duration <= 0 || !playSFX) return false;
    PlaySFX("stun");
    return true;
}

void ChangeStunned(const MonsterPtr& monster, int delta, bool playSFX) {
    // The null test is needed here as well because the old duration is read before the call. The
    // sum stops at 0, so a stun of 1 changed by -2 ends at 0.
    if (monster) SetStunned(monster, std::max(0, monster->stunned + delta), playSFX);
}

// This setter and those below it, down to `SetLife`, write to the monster without a null test, so
// the caller must pass a real one. Only the view is optional.
void SetDamageMultiplier(const MonsterPtr& monster, int damageMultiplier) {
    monster->damageMultiplier = damageMultiplier;
    Refresh(monster, &MonsterRenderer::UpdateDamageIncreasedIndicator);
}

void SetShield(const MonsterPtr& monster, Monster::Shield shield) {
    monster->shield = shield;
    Refresh(monster, &MonsterRenderer::UpdateShieldIndicator);
}

void SetCrown(const MonsterPtr& monster, Monster::Crown crown) {
    monster->crown = crown;
    Refresh(monster, &MonsterRenderer::UpdateCrown);
}

// For a secret wall this number is the index of the card kind it asks for, as read by
// `CardMatchesWallSecretType`.
void SetSpecificState(const MonsterPtr& monster, int specificState) {
    monster->specificState = specificState;
    if (Animator* animator = GetAnimator(monster)) animator->SetInteger("SpecificState", specificState);
}

void SetPetrified(const MonsterPtr& monster, bool petrified) {
    monster->petrified = petrified;
    Refresh(monster, &MonsterRenderer::UpdateMaterial);
    if (petrified) PlaySFX("petrify");
    // Switching the animator off holds the monster in its current pose, and it resumes when the
    // petrifaction ends.
    if (Animator* animator = GetAnimator(monster)) animator->SetEnabled(!petrified);
    AddPuff(monster, MonsterRendererConstants::Instance->petrifiedCloudAnim);
}

void SetLife(const MonsterPtr& monster, int life, std::string_view cardName) {
    if (monster->demon) {
        SetDemonLife(monster, life);
        return;
    }
    // Compared before the new life is stored, as the old value is gone afterwards. Healing or an
    // unchanged life shows nothing.
    const bool hurt = life < monster->life;
    monster->life = life;
    if (!hurt) return;
    // The wall opens only if it survives the blow. A matching card that brings its life to 0
    // destroys it like any other wall.
    if (life > 0 && monster->name == "wallSecret" && CardMatchesWallSecretType(*monster, cardName)) {
        Turns().TransformMonster(GameUtil::CellOf(monster), monster, {.specialMonsterName = "stairsSecret"});
    } else {
        ShowObjectDamage(monster);
    }
}

void DamageShield(const MonsterPtr& monster) {
    // Other shields do not wear down, and a weapon shield with no life left is not counted below
    // 0.
    if (monster->shield != Monster::Shield::weapon || monster->shieldLife <= 0) return;
    // A shield of 2 drops to 1 and only sheds pieces. The next hit brings it to 0 and removes it.
    if (--monster->shieldLife == 0) {
        Turns().AddRemoveShieldAnim(monster);
        monster->shield = Monster::Shield::none;
    } else if (auto* slot = GetRendererContainer(monster)) {
        Turns().AddProceduralDeadSpritesAnim(
            MonsterRendererConstants::Instance->weaponShieldDeadSprites, slot->node,
            {.scale = MonsterRendererConstants::weaponShieldDeadSpritesScale});
    }
    Refresh(monster, &MonsterRenderer::UpdateShieldIndicator);
    PlaySFX("armor_break");
}

void AddBrokenArmorAnim(int armorLevel, Renderer::MonsterRendererContainer& container, bool playSFX) {
    // A helm adds a fourth piece to the usual three. Level 25 uses the pictures of "armor_20".
    const bool helm = container.monsterRenderer && container.monsterRenderer->helmRenderer;
    Turns().AddNumberedDeadSpritesAnim(
        "armor_" + std::to_string(std::min(armorLevel, THICKEST_PICTURED_ARMOR)),
        ARMOR_PIECES + (helm ? 1 : 0), container.node);
    if (playSFX) PlaySFX("armor_break");
}

bool CardMatchesWallSecretType(const Monster& wallSecret, std::string_view cardName) {
    const auto& kinds = Tuning().WALL_SECRET_CARD_NAMES;
    const Card* card = Content().FindCardByName(cardName);
    // An unknown or empty card name matches nothing, and the range test guards the index into the
    // tuning list, whose length can change apart from the stored state.
    if (!card || wallSecret.specificState < 0 || wallSecret.specificState >= std::ssize(kinds)) return false;

    const std::string& kind = kinds[wallSecret.specificState];
    // Sword and fire walls accept the whole replay family. Arrow, steal and thunder walls want the
    // card of exactly that name, and axe walls take three named axes.
    if (IsAnyOf(kind, "sword", "fire")) return card->replayFamily == kind;
    if (IsAnyOf(kind, "arrow", "steal", "thunder")) return card->name == kind;
    return kind == "axe" && IsAnyOf(card->name, "axe", "axeTolvar", "stoneAxe");
}

// Variants are left out even when their `stats` flag is set.
bool UseInStats(const Monster& monster) {
    return monster.variantOf.empty() && monster.stats;
}

std::string GetMonsterNameForStats(const Monster& monster) {
    return UseInStats(monster) ? monster.name : std::string();
}

// The names come from the same content that the lookup searches, which is what the unguarded
// dereference relies on.
int CountStatMonsterEntries() {
    return static_cast<int>(std::ranges::count_if(Content().GetMonsterNames(), [](const std::string& name) {
        return UseInStats(*Content().FindMonsterByName(name));
    }));
}

MonsterPtr FindTolvar() {
    const auto found = CurrentLevel().FindMonsters("tolvar");
    // If several were on the board, the first one found would be used.
    return found.empty() ? nullptr : found.front();
}

Vector2I FindTolvarCoords() {
    return GameUtil::CellOf(FindTolvar());
}

Routine WaitForCurseVisible(MonsterPtr monster) {
    co_await WaitForState(GetAnimator(monster), "VisibleIdle");
}

Routine WaitForIdle(Handle<Animator> animator) {
    // An animator still in "Idle" would end the wait at once, so one frame passes first to let a
    // trigger set just before the call take effect.
    co_await NextFrame();
    co_await WaitForState(animator, "Idle");
}

}  // namespace Vessa::Core::MonsterUtil
