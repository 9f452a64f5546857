/*
 * Builds the state a run starts from: floors, deck, hand, skills and health, then the profile's
 * rewards on top. InitRun clears the run first and fills it in a fixed order, as later steps read
 * what earlier ones set. The deck is filtered by the run constraints and shuffled, and only then
 * stacked for a tutorial.
 */
#include "core/RunInit.h"

#include <array>

#include "core/InPlay.h"
#include "core/RunConstraints.h"
#include "core/rules/Cards.h"
#include "core/rules/Floors.h"
#include "flow/RewardUtil.h"
#include "foundation/Collections.h"

namespace Vessa::Core::RunInit {
namespace {

constexpr std::array TUTORIAL_DRAWS{"axe", "arrow", "sword", "sword", "sword"};

void AddDeck(std::vector<const Card*>& cardList, const Deck& deck) {
    const Card* card = &CardNamed(deck.name);
    // The swap is made once: the constraint of the card swapped in is not looked at.
    if (HasSign(card->changeWithSign)) card = &CardNamed(card->changeTo);
    for (int copy = 0; copy < deck.start; ++copy) cardList.push_back(card);
}

void InitDeck(Run& run, bool tutorial) {
    run.deck.clear();
    for (const Deck& deck : Content().Decks()) {
        // The run was just cleared and has no powers yet, so a deck entry with an onlyWithPower is
        // left out here.
        if (GameUtil::AreRunConstraintsSatisfied(deck, run, CurrentProfile())) AddDeck(run.deck, deck);
    }
    Utility::Shuffle(run.deck);
    // Must follow the shuffle, which would scatter the stacked cards.
    if (tutorial) PrepareDeckForTutorial(run);
}

}  // namespace

void InitRun(Run& run, const Chapter& chapter) {
    Profile& profile = CurrentProfile();

    run = {};
    run.chapter = &chapter;
    run.floors = GameUtil::StringToFloorSequence(chapter, chapter.defaultFloorSequence);
    InitDeck(run, profile.statistics.playedRuns == 0);
    PlayerCardsController::InitHand(run);
    run.skillLevels.assign(Content().skills.size(), 0);
    run.SetTrickCounter(-1);
    run.maxHealth = run.currentHealth = ModeTuning().initialHealth;

    // Rewards come after the deck, skills and health are set, since those assignments would
    // overwrite what a reward had changed.
    for (const RewardPtr& reward : profile.rewards) RewardUtil::Apply(*reward);

    run.portalCurrentFloorIndex = -1;
    run.portalHealth = -1;
    if (IsTimedRun()) run.remainingTime = static_cast<float>(Tuning().CHRONOS_START_TIME);
    ++profile.statistics.startedRuns;
}

void PrepareDeckForTutorial(Run& run) {
    std::vector<const Card*> draws;
    for (const char* name : TUTORIAL_DRAWS) {
        // The deck holds pointers to shared definitions, so the three swords are one pointer
        // listed three times, and each removal below takes out one copy. A name the deck lacks is
        // skipped.
        const auto copies = GameUtil::FindCards(run.deck, name);
        if (!copies.empty()) draws.push_back(copies.front());
    }
    for (const Card* card : draws) Utility::RemoveFirst(run.deck, card);
    run.deck.insert(run.deck.begin(), draws.begin(), draws.end());
}

}  // namespace Vessa::Core::RunInit
