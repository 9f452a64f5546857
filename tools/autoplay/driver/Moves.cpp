/*
 * Works out which moves the game would accept at this moment by asking its rules and views, and
 * puts a move into words. LegalMoves goes through the hand, the front cells and the two turn
 * buttons, in that order. Each card is tested in its EffectiveCard form, but the move carries the
 * card that is held. Nothing is cached, so a list holds only for the state it was built from.
 */
#include "autoplay/driver/Moves.h"

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/board/Targeting.h"
#include "render/hand/HandRenderer.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/RerollButton.h"

namespace Vessa::Autoplay {
namespace {

using namespace Core;

bool CanBeTaken(const Monster& monster) {
    using enum Monster::Family;
    return monster.petrified ||
           Utility::IsAnyOf(monster.family, coin, chest, amphora, bonus, diamond, stairs);
}

void AddPlays(const CardPtr& held, std::vector<Move>& moves) {
    const Card card = EffectiveCard(*held);
    // The move names no cell, so it keeps the default, PLAYER_CELL.
    if (PlayerCardsController::CanPlayCardOnPlayerCell(&card)) moves.push_back({Move::Kind::play, held});
    for (int x = 0; x < CurrentFloor().size; ++x) {
        for (int y = 0; y < CurrentFloor().action; ++y) {
            // Both tests must pass: the rules accept the card at this cell, and the cell is among
            // those the card would hit when aimed there.
            if (PlayerCardsController::CanPlayCardOnMonsterCell(&card, x, y) &&
                Utility::Contains(Renderer::FindTargetedCells(card, {x, y}), Vector2I{x, y})) {
                moves.push_back({Move::Kind::play, held, {x, y}});
            }
        }
    }
}

}  // namespace

Card EffectiveCard(const Card& card) {
    // A reflection whose copied name finds no card is returned as it is, like any other card.
    const Card* copied = card.name == "reflect" ? Content().FindCardByName(card.reflectedCardName) : nullptr;
    if (!copied) return card;
    // The content's card is const and shared, so the powers and friends change a copy.
    Card copy = *copied;
    PlayerCardsController::HandlePowersAndFriends(copy);
    return copy;
}

std::vector<Move> LegalMoves() {
    std::vector<Move> moves;
    for (const CardPtr& card : CurrentRun().CurrentHand()) {
        // A card without a view, or one that cannot be selected, adds no moves.
        const UI::CardRenderer* view = Views().handRenderer->FindCardRenderer(card);
        if (view && view->IsSelectable()) AddPlays(card, moves);
    }
    for (int x = 0; x < CurrentFloor().size; ++x) {
        const MonsterPtr front = GameUtil::MonsterAt({x, 0});
        if (front && CanBeTaken(*front)) moves.push_back({Move::Kind::take, nullptr, {x, 0}});
    }
    if (Views().endTurnButton->IsVisible()) moves.push_back({Move::Kind::endTurn});
    if (Views().rerollButton->IsVisible()) moves.push_back({Move::Kind::reroll});
    return moves;
}

bool StuckOnTheFloor() {
    constexpr int MOST_TURNS_ON_A_FLOOR = 150;
    // Turn 150 still passes; turn 151 is the first that counts as stuck.
    return CurrentRun().turnNumberForThisLevel > MOST_TURNS_ON_A_FLOOR;
}

std::string Describe(const Move& move) {
    const std::string where = move.cell == PLAYER_CELL ? "Vessa" : move.cell.ToString();
    switch (move.kind) {
        case Move::Kind::play: return fmt::format("play {} on {}", move.card->name, where);
        case Move::Kind::take: return "take " + where;
        case Move::Kind::endTurn: return "end the turn";
        case Move::Kind::reroll: return "reroll";
        case Move::Kind::resign: return "resign";
    }
    return {};
}

}  // namespace Vessa::Autoplay
