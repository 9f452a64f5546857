#pragma once

#include <string>
#include <vector>

#include "content/EnumNames.h"

namespace Vessa::Core {

struct ExtraMonsterRule {
    std::string monster;
    int period = 1;  ///< The monster joins every `period`-th floor.
};

struct ReplaceMonsterRule {
    std::string oldMonster;
    std::string newMonster;
};

struct ReplaceCardRule {
    std::string oldCard;
    std::string newCard;
};

struct MiscRule {
    enum class RuleType { RareCardsInRegularChests, ArrowsDealTwoDamage };
    RuleType type = RuleType::RareCardsInRegularChests;
};

/// A set of rules that a profile may carry through its runs. The substitutions it causes in play
/// come from the `changeWithSign` and `changeTo` fields of cards and monsters.
struct Sign {
    std::string name;
    int image = 0;
    std::vector<ExtraMonsterRule> extraMonsterRules;
    std::vector<ReplaceMonsterRule> replaceMonsterRules;
    std::vector<ReplaceCardRule> replaceCardRules;
    std::vector<MiscRule> miscRules;
};

EnumNames NamesOf(MiscRule::RuleType);

}  // namespace Vessa::Core
