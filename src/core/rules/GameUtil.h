#pragma once

// The rules that `GameUtil` is made of, for code that needs several subjects at once.

#include "core/RunConstraints.h"
#include "core/rules/Board.h"
#include "core/rules/Cards.h"
#include "core/rules/Chests.h"
#include "core/rules/Damage.h"
#include "core/rules/Floors.h"
#include "core/rules/MonsterKinds.h"
#include "core/rules/Progression.h"
