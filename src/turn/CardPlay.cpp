/*
 * Takes a card from the click to the decision whether the player goes on. PlayCard closes the turn
 * by setting _phase, spends the card, resolves a reflection and applies the side rules; then
 * either the effect runs or a pandora swallows it. SettleCard works through the consequences, and
 * after that PlayAgainOrEndTurn reopens or ends the turn, unless a ladder leads to the next floor.
 * One shared Play carries the card and its cells through these coroutines, while the run remembers
 * what later cards depend on, such as an active time card.
 */
#include <algorithm>

#include "audio/SFXUtil.h"
#include "core/InPlay.h"
#include "core/ObjectPooler.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "core/rules/PowerUtil.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "flow/TutorialController.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/RerollButton.h"

namespace Vessa::Core {
namespace {

constexpr int SELF_DAMAGE_SCORE_XP = 2;

/// Takes the card out of the hand and notes that it was played.
void Spend(const CardPtr& card) {
    Run& run = CurrentRun();
    if (card->name == "potion" && IsTimedRun()) {
        run.remainingTime += static_cast<float>(Tuning().CHRONOS_TIME_PER_POTION_CARD);
    }
    // Both lists hold each entry once, so they tell which names and damage types were played but
    // not how often.
    Utility::AddIfAbsent(run.playedCardNames, card->name);
    Utility::AddIfAbsent(run.playedCardTypes, card->damageType);
    PlayerCards().RemoveCardFromHand(card);
    Game::Instance->tutorialController->OnAction(TutorialController::StateType::PLAY_CARD);
}

/// Reflect cards copy the last card played. Gives the card that takes effect.
CardPtr ResolveReflection(CardPtr card) {
    const bool reflect = card->name == "reflect";
    const std::string name = reflect ? card->reflectedCardName : card->name;
    // Spend has already removed the played card, so these are the reflect cards still in hand. If
    // a sword is played, they now copy a sword. If a reflect card copying a sword is played, they
    // take over "sword" too, and a fresh sword instance takes effect in its place. A reflect card
    // with nothing to copy is returned as it is.
    const auto reflections = PlayerCardsController::FindCardsInHand("reflect");
    for (const CardPtr& reflection : reflections) reflection->reflectedCardName = name;
    if (!reflections.empty()) Views().handRenderer->UpdateCardRenderers();
    return reflect && !name.empty() ? ObjectPooler::GetCardInstance(CardNamed(name)) : card;
}

void HandleXPChangeOnCardPlayed() {
    // Summed first, so that XP changes once by the net amount: monsters with 1 and -2 in the
    // acting rows cost 1 XP.
    int change = 0;
    for (const MonsterPtr& monster : GameUtil::AllMonsters(CurrentFloor().action)) {
        change += monster->changeXPOnCardPlayed;
    }
    Player().ChangeXP(change);
}

std::string_view GetPoseTrigger(const Card& card) {
    if (card.name == "words") return "Words";
    return card.name == "potion" ? "Heal" : "Play";
}

void StrikePose(const Card& card, Vector2I firstCell) {
    const MonsterPtr target = GameUtil::MonsterAt(firstCell);
    if (target && target->family == Monster::Family::tolvar) return;
    VessaView().animator->SetTrigger(GetPoseTrigger(card));
}

/// The skill sends every so-manyth card back into the deck.
void HandleTrickSkill(const Card& card) {
    Run& run = CurrentRun();
    // A counter of 0 or less means that there is nothing to count. Starting from 3, two cards
    // bring it to 1; the third brings it to 0, goes back into the deck and sets the counter to its
    // maximum again.
    if (run.TrickCounter() <= 0) return;
    run.SetTrickCounter(run.TrickCounter() - 1);
    if (run.TrickCounter() == 0) {
        PlayerCards().AddCardToDeck(card.name);
        run.SetTrickCounter(GameUtil::GetMaxTrickCounter());
    }
    Views().deckRenderer->UpdateTrickIndicator();
}

/// What playing a card brings about even when its effect never comes.
void ApplySideRules(const Card& card) {
    if (card.name == "time") {
        CurrentRun().timeCardActive = true;
        VessaView().TimeCardPlayed();
    }
    Audio::SFXUtil::HandlePlayCard(card);
    HandleXPChangeOnCardPlayed();
    // A boomerang card returns on its own and does not advance the trick counter, so one play
    // cannot put it into the deck twice. For a reflection, card is the copied one, and it is that
    // card which lands in the deck.
    if (card.boomerang) {
        PlayerCards().AddCardToDeck(card.name);
        Views().deckRenderer->UpdateCardCount();
    } else {
        HandleTrickSkill(card);
    }
    if (card.burning) Player().ChangeHealth(-GameUtil::GetBurningDamage());
}

MonsterPtr FindPandora(const TurnController::Cells& cells) {
    for (const Vector2I cell : cells) {
        MonsterPtr monster = GameUtil::MonsterAt(cell);
        if (monster && monster->name == "pandora") return monster;
    }
    return nullptr;
}

}  // namespace

Routine TurnController::PlayCard(Cells affectedCells) {
    const CardPtr selected = PlayerCards().SelectedCard();
    if (!IsPlayerTurn() || !selected || affectedCells.empty()) co_return;
    // Set before the first wait, so that a second call while this card resolves is turned away by
    // the IsPlayerTurn check above.
    _phase = Phase::resolving;
    Game::Instance->tutorialController->howToPlayObject->SetActive(false);
    Views().SetInteractionPermitted(false);

    // Recorded before the card touches the board, as its effect may kill or change hoplites.
    _hoplitesBeforePlayCard = CurrentLevel().FindHoplites(-1);
    Spend(selected);
    // Spend has to come first, or a played reflect card would still be in the hand when
    // ResolveReflection relabels the others. The Play is shared so that it stays alive for each
    // coroutine holding it, and with it the card that the reference below points to.
    const auto play = std::make_shared<Play>(
        Play{.card = ResolveReflection(selected), .affectedCells = std::move(affectedCells)});
    const Card& card = *play->card;
    if (!IsVessaPetrified()) StrikePose(card, play->affectedCells.front());
    ApplySideRules(card);

    const MonsterPtr pandora = FindPandora(play->affectedCells);
    // A jaw card cannot be swallowed. For the others the effect is dropped, but what Spend and
    // ApplySideRules did stands, and a swallowed ladder or dance counts as neither further down.
    const bool swallowed = pandora && card.name != "jaw";
    if (swallowed) {
        co_await MakePandoraSwallow(pandora, play->card);
    } else {
        if (card.name == "words") VessaView().StartWordAnimation();
        co_await ApplyCardEffect(play);
    }
    co_await SettleCard(play);

    if (!swallowed && card.type == Card::Type::ladder && !GameUtil::IsTolvarFloor()) {
        Game::Instance->levelController->GoToNextFloor();
    } else {
        co_await PlayAgainOrEndTurn(play->card, !swallowed && card.type == Card::Type::dance);
    }
}

Routine TurnController::MakePandoraSwallow(MonsterPtr pandora, CardPtr card) {
    MonsterUtil::SetTrigger(pandora, "Eat");
    PlaySFX("pandora_swallow");
    // The Eat animation has to be over before the Attack trigger is set, so that the monsters are
    // thrown after the card has gone down.
    co_await MonsterUtil::WaitForIdle(MonsterUtil::GetAnimator(pandora));
    MonsterUtil::SetTrigger(pandora, "Attack");
    co_await ThrowMonsters(pandora, card->monster ? card->monster->name : std::string());
}

Routine TurnController::SettleCard(PlayPtr play) {
    co_await TurnMayGoOn();
    co_await ResolveCharonDeath();

    bool stunHeard = false;
    for (const auto& [monster, duration] : play->monstersToStun) {
        // The last argument stays true until one monster has really been stunned and is false from
        // then on. Monsters that the card has killed are passed over.
        if (monster->life > 0 && MonsterUtil::SetStunned(monster, duration, !stunHeard)) stunHeard = true;
    }
    Views().deckRenderer->UpdateCardCount();
    // The cost is fixed: a score of 1 and a score of 5 both take 2 XP.
    if (play->card->selfDamageScore > 0) Player().ChangeXP(-SELF_DAMAGE_SCORE_XP);
    co_await WaitForAnimators();

    co_await TurnMayGoOn();
    // Checked only now, so that XP and coins from the effect and the deduction above are all
    // counted.
    CheckSkillLevelUp();
    CheckCoinLevelUp();
    co_await WaitForLevelUpCompletion();

    PowerUtil::HandlePotionFirePower(*play->card);
    co_await CheckAllBearsHappy();
    co_await HandleMetamorphs(play->card);
    UpdateMonsterDamageIncreasedIndicators();
    co_await TurnMayGoOn();
}

Routine TurnController::PlayAgainOrEndTurn(CardPtr playedCard, bool danceCardPlayed) {
    Run& run = CurrentRun();
    const bool anyCardMayFollow =
        danceCardPlayed || run.timeCardActive || HasFriend("tactic") || playedCard->extraTurn;
    bool playsAgain = false;
    // These cases let any card follow, so the limit to replay cards is lifted. An empty hand still
    // ends the turn, and so does Charon's death, even with a time card active.
    if (anyCardMayFollow || _charonDied) {
        run.replayCardPlayedThisTurn.clear();
        playsAgain = !_charonDied && !run.CurrentHand().empty();
    } else if (playedCard->replay && !PlayerCardsController::FindCardsInHandToReplay(*playedCard).empty()) {
        // Remembered so that the hand can tell which card began the replay. This branch needs a
        // matching card in hand; otherwise the turn ends.
        run.replayCardPlayedThisTurn = playedCard->name;
        playsAgain = true;
    }
    // Has to follow the branches above, which settle what may be played next, and precede the
    // player's next choice.
    Views().handRenderer->UpdateAllCardsPlayability();

    if (playsAgain) {
        Views().endTurnButton->SetVisible(true);
        Views().rerollButton->AllowVisible(false);
        co_await LetPlayerPlayAnotherCard();
    } else {
        co_await EndPlayerTurn();
    }
}

// Only queues the animation, so callers that must not run ahead of it await
// WaitForLevelUpCompletion afterwards. Reaching the threshold exactly is enough, as 0 remaining
// counts.
void TurnController::CheckSkillLevelUp() {
    const Run& run = CurrentRun();
    if (GameUtil::GetRemainingXPToLevelUp(run.XP(), run.SkillLevel()) <= 0) {
        Player().QueueLevelUpAnim(PlayerController::LevelUpType::Skill);
    }
}

void TurnController::CheckCoinLevelUp() {
    if (GameUtil::GetRemainingCoinToLevelUp(CurrentRun().coins) <= 0) {
        Player().QueueLevelUpAnim(PlayerController::LevelUpType::Coin);
    }
}

void TurnController::SpecialLadderCancel() {
    // Spend took the ladder out of the hand, and the ladder path in PlayCard leaves the turn
    // undecided, so both the card and the turn have to be given back here.
    PlayerCards().AddCardToHand(CardNamed("ladder"), NEW_CARD);
    StartTask(LetPlayerPlayAnotherCard());
}

}  // namespace Vessa::Core
