#pragma once

#include "content/Card.h"
#include "content/Monster.h"

/// Picks the sounds of a played card and of a dying monster.
namespace Vessa::Audio::SFXUtil {

void HandlePlayCard(const Core::Card& card);
void OnMonsterDeath(const Core::Monster& monster, Core::Card::KillEffect killEffect);

}  // namespace Vessa::Audio::SFXUtil
