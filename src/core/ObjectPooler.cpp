/*
 * Turns the constant definitions of monsters and cards into separate copies for play. Each
 * function first settles which definition to use, letting the sign swap in another, then copies it
 * and adjusts only the copy. The definitions themselves must stay unchanged, since later copies
 * are made from them.
 */
#include "core/ObjectPooler.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/InPlay.h"
#include "core/rules/Cards.h"
#include "core/rules/Damage.h"
#include "flow/Game.h"
#include "foundation/Collections.h"

namespace Vessa::Core::ObjectPooler {
namespace {

/// What a statue turns out to be; a name listed twice is twice as likely.
constexpr std::array STATUES{"skelet", "skelet",    "skeletA", "bull",        "bull",  "bullA",
                             "archer", "archer",    "archerA", "necromancer", "thief", "hunter",
                             "sad",    "mouseKing", "chest",   "trap"};

/// Demons of exactly this life are the ones that the game mode makes tougher or weaker.
constexpr int BOSS_LIFE = 3;

const Monster& MonsterNamed(std::string_view name) {
    const Monster* monster = Content().FindMonsterByName(name);
    if (!monster) throw std::out_of_range(fmt::format("There is no monster named '{}'", name));
    return *monster;
}

// Portal mode turns the swap off; having no run does not.
bool SignSubstitutes(std::string_view changeWithSign) {
    const auto& run = Game::Instance->run;
    return HasSign(changeWithSign) && !(run && run->portalMode);
}

}  // namespace

// The statue's content is drawn before the sign is consulted, so the drawn monster can be swapped
// too. Petrification follows the definition passed in, because the copy no longer bears the
// statue's name.
MonsterPtr GetMonsterInstance(const Monster& definition) {
    const bool statue = definition.name == "statue";
    const Monster* model = statue ? &MonsterNamed(Utility::PickRandom(STATUES)) : &definition;
    if (SignSubstitutes(model->changeWithSign)) model = &MonsterNamed(model->changeTo);

    auto monster = std::make_shared<Monster>(*model);
    monster->petrified = statue;
    if (monster->jump) monster->jumpCounter = GameUtil::GetMonsterJumpFrequency();
    if (monster->name == "wallSecret") monster->specificState = GameUtil::ChooseWallSecretType();
    // With a modifier of 1, a demon of life 3 gets 4, while one of life 4 keeps it.
    if (monster->demon && monster->life == BOSS_LIFE) monster->life += ModeTuning().bossLifeModifier;
    if (monster->family == Monster::Family::dog) {
        // The floor of 1 keeps a dog of life 1 alive under a modifier of -1.
        monster->life = std::max(1, monster->life + ModeTuning().dogLifeModifier);
    }
    return monster;
}

// The swap comes first so that powers, friends and special cards act on the card that will really
// be held.
CardPtr GetCardInstance(const Card& definition) {
    auto card = std::make_shared<Card>(
        SignSubstitutes(definition.changeWithSign) ? CardNamed(definition.changeTo) : definition);
    PlayerCardsController::HandlePowersAndFriends(*card);
    PlayerCardsController::HandleSpecialCards(*card);
    return card;
}

}  // namespace Vessa::Core::ObjectPooler
