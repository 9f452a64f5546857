#pragma once

#include <string>
#include <string_view>

#include "content/Monster.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "foundation/Vector2I.h"

namespace Vessa::Renderer {
class MonsterRenderer;
class MonsterRendererContainer;
}  // namespace Vessa::Renderer

/// Every change of a board monster's state, made so that its view follows. A monster may have no view.
namespace Vessa::Core::MonsterUtil {

Renderer::MonsterRendererContainer* GetRendererContainer(const MonsterPtr& monster);
Renderer::MonsterRenderer* GetRenderer(const MonsterPtr& monster);
Animator* GetAnimator(const MonsterPtr& monster);
/// Sets a trigger of the monster's animator, if it has one.
void SetTrigger(const MonsterPtr& monster, std::string_view trigger);
/// Shows or ends the crouch that announces a jump.
void SetBeforeJump(const MonsterPtr& monster, bool beforeJump);
/// Shows a one-shot cloud on the monster.
void AddPuff(const MonsterPtr& monster, const Template* puff);

/// Only demons can be stunned. True when the sound was played.
bool SetStunned(const MonsterPtr& monster, int duration, bool playSFX);
void ChangeStunned(const MonsterPtr& monster, int delta, bool playSFX);
void SetDamageMultiplier(const MonsterPtr& monster, int damageMultiplier);
void SetShield(const MonsterPtr& monster, Monster::Shield shield);
void SetCrown(const MonsterPtr& monster, Monster::Crown crown);
void SetSpecificState(const MonsterPtr& monster, int specificState);
void SetPetrified(const MonsterPtr& monster, bool petrified);
/// `cardName` is the card that did it, which may open a secret wall.
void SetLife(const MonsterPtr& monster, int life, std::string_view cardName = {});
/// Wears a weapon shield down by one hit.
void DamageShield(const MonsterPtr& monster);
void AddBrokenArmorAnim(int armorLevel, Renderer::MonsterRendererContainer& container, bool playSFX);

bool CardMatchesWallSecretType(const Monster& wallSecret, std::string_view cardName);

bool UseInStats(const Monster& monster);
/// Empty for a monster whose kills are not counted.
std::string GetMonsterNameForStats(const Monster& monster);
int CountStatMonsterEntries();

MonsterPtr FindTolvar();
Vector2I FindTolvarCoords();

// Both end early when the view goes away.
Routine WaitForCurseVisible(MonsterPtr monster);
Routine WaitForIdle(Handle<Animator> animator);

}  // namespace Vessa::Core::MonsterUtil
