/*
 * Turns the tutorial script into steps and answers the controller's questions about them against
 * the live game. Read builds a sequence from the XML; FindTarget says where the mask goes, Accepts
 * which monsters may be touched, IsEndedBy whether a reported action completes the step, and
 * CanBeDone whether the player is able to do it now. Nothing is remembered between calls: hand,
 * board and selected card are looked up each time, so the answers follow the game as it changes.
 */
#include "flow/TutorialSteps.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/PlayerCardsController.h"
#include "core/rules/Board.h"
#include "engine/assets/Xml.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "foundation/Text.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/hand/HandRenderer.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/SimpleCounter.h"

namespace Vessa::Core::TutorialSteps {
namespace {

using Renderer::LevelRenderer;
using StateType = TutorialController::StateType;
using enum StateType;

/// In the order of `StateType`.
constexpr std::array<std::string_view, 13> TYPE_NAMES{"MESSAGE_AND_BUTTON", "SELECT_CARD",
                                                      "PLAY_CARD",          "MONSTER_TURN_START",
                                                      "NEW_TURN",           "HAND_UPDATE_AFTER_PLAY_CARD",
                                                      "CLICK_STAIRS",       "PICK_UP_ALL_CRISTALS",
                                                      "OPEN_CHEST",         "CLOSE_BAG_POPUP",
                                                      "CLOSE_SKILL_POPUP",  "CLOSE_HEALTH_POPUP",
                                                      "LEVEL_CREATED"};

/// From a cell on the ground up to what stands on it.
constexpr Vec2 CELL_OFFSET{0, 25};

Step ReadStep(const pugi::xml_node& element) {
    const std::string_view typeName = element.attribute("type").as_string("MESSAGE_AND_BUTTON");
    // The position in TYPE_NAMES is cast straight to StateType, so a new type has to be added to
    // both in the same place. An unknown name throws, and through Read that reaches the
    // constructor of TutorialController.
    const int type = Utility::IndexOf(TYPE_NAMES, typeName);
    if (type < 0) throw std::runtime_error(fmt::format("Unknown tutorial step \"{}\"", typeName));

    Step step;
    step.textKey = element.attribute("text").as_string();
    step.maskSize = element.attribute("mask").as_float();
    step.stateType = static_cast<StateType>(type);
    step.stateData = element.attribute("data").as_string();
    // The step's own defaults are handed in as fallbacks: a missing pause stays at 0.5 and a
    // missing overlay stays true, while a missing mask size becomes 0.
    step.pauseAfterFadeout = element.attribute("pause").as_float(step.pauseAfterFadeout);
    step.showOverlay = element.attribute("overlay").as_bool(step.showOverlay);
    step.additionalPosDelta = Xml::ReadVec2(element.attribute("offset"));
    step.hideHealthWave = element.attribute("hideHealthWave").as_bool();
    return step;
}

Target CellTarget(Vector2I coords) {
    const Floor& floor = *Game::Instance->run->CurrentFloor();
    const Renderer::BoardCell* cell =
        LevelRenderer::Instance->boardRenderer->GetCellAt(coords.x, coords.y, floor);
    // A cell without a view gives a null node, which callers treat as having no target.
    return {cell ? &cell->node : nullptr, CELL_OFFSET};
}

/// The cells of those that the selected card can be played on.
std::vector<Vector2I> DemonsInReach() {
    const Game& game = *Game::Instance;
    const CardPtr card = game.playerCardsController->SelectedCard();
    std::vector<Vector2I> cells;
    // With no card selected the list is empty. NamedCellTarget then keeps to the scripted cell,
    // while CanBeDone takes it to mean that no card can be played.
    if (!card) return cells;
    for (const MonsterPtr& demon : game.level->FindAllDemons()) {
        const Vector2I cell = game.level->FindMonsterPosition(demon);
        // The coordinates are tested first, so the card rule is asked only about positions that
        // count as monster cells.
        if (GameUtil::AreMonsterCoords(cell, true) &&
            PlayerCardsController::CanPlayCardOnMonsterCell(card.get(), cell.x, cell.y)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// The script knows one board, but the lesson can be replayed on others.
Target NamedCellTarget(std::string_view columnAndRow) {
    // The text "2;1" means column 2, row 1. If either part is not a number, the step has no
    // target.
    const std::vector<std::string> numbers = Utility::Split(columnAndRow, ';');
    const std::optional<int> column = Utility::ParseInt(numbers.front());
    const std::optional<int> row = Utility::ParseInt(numbers.back());
    if (!column || !row) return {};
    const Vector2I named{*column, *row};
    const std::vector<Vector2I> inReach = DemonsInReach();
    // The scripted cell wins if it is in reach, or if nothing is. Otherwise the mask goes to the
    // reachable demon with the largest y: with (1, 0) named and (0, 2) and (2, 1) in reach, it
    // goes to (0, 2). On a tie the first one found is taken.
    if (inReach.empty() || Utility::Contains(inReach, named)) return CellTarget(named);
    return CellTarget(std::ranges::max(inReach, {}, &Vector2I::y));
}

Target FamilyTarget(Monster::Family family, int rows) {
    const Level& level = *Game::Instance->level;
    const std::vector<MonsterPtr> found = level.FindMonstersWithFamily(family, false, rows);
    // Only the first match is marked. When that one is gone, the next call finds another, and
    // Update moves the mask there.
    return found.empty() ? Target{} : CellTarget(level.FindMonsterPosition(found.front()));
}

const UI::CardRenderer* HandCardView(std::string_view index) {
    const CardPtr card = HandCard(index);
    // The result can be null in two ways: the hand has no card at that index, or the hand renderer
    // has no view for the card.
    return card ? LevelRenderer::Instance->handRenderer->FindCardRenderer(card) : nullptr;
}

}  // namespace

TutorialController::Sequence Read(const char* name) {
    TutorialController::Sequence steps;
    // An unknown name gives an empty node without children and so an empty sequence, which
    // StartSequence does not start.
    const pugi::xml_node sequence = Xml::Root("scenes/tutorial.xml").find_child_by_attribute("name", name);
    for (const pugi::xml_node& element : sequence.children("step")) steps.push_back(ReadStep(element));
    return steps;
}

CardPtr HandCard(std::string_view index) {
    const std::vector<CardPtr>& hand = Game::Instance->run->hand;
    // Text that is not a number becomes -1, and the cast makes that the largest size_t, so a
    // single bounds test covers bad text, negative values and an index past the end. In a hand of
    // five, "4" is the last card and "5" gives null.
    const auto i = static_cast<std::size_t>(Utility::ParseInt(index).value_or(-1));
    return i < hand.size() ? hand[i] : nullptr;
}

Target FindTarget(const Step& step) {
    const LevelRenderer& views = *LevelRenderer::Instance;
    switch (step.stateType) {
        case SELECT_CARD: {
            const UI::CardRenderer* view = HandCardView(step.stateData);
            return {view ? &view->node : nullptr};
        }
        case PLAY_CARD:
        case HAND_UPDATE_AFTER_PLAY_CARD: return NamedCellTarget(step.stateData);
        case CLICK_STAIRS: return FamilyTarget(Monster::Family::stairs, 2);
        case PICK_UP_ALL_CRISTALS: return FamilyTarget(Monster::Family::coin, 1);
        case OPEN_CHEST: return FamilyTarget(Monster::Family::chest, 1);
        case CLOSE_BAG_POPUP: return {&views.deckRenderer->node};
        case CLOSE_SKILL_POPUP: return {&views.xpCounter->node};
        case CLOSE_HEALTH_POPUP: return {&views.healthBar->node};
        // Messages and the steps that wait for the game itself point at nothing, so their panel is
        // shown without an object to mask.
        default: return {};
    }
}

bool Accepts(const Step& step, const Monster& monster) {
    switch (step.stateType) {
        case PLAY_CARD:
        // Any demon is accepted, not just the one under the mask; whether the selected card can
        // hit it is not tested here.
        case HAND_UPDATE_AFTER_PLAY_CARD: return monster.demon;
        case CLICK_STAIRS: return monster.family == Monster::Family::stairs;
        case PICK_UP_ALL_CRISTALS: return monster.family == Monster::Family::coin;
        case OPEN_CHEST: return monster.family == Monster::Family::chest;
        default: return false;
    }
}

bool IsEndedBy(const Step& step, std::string_view actionData) {
    // The caller has already matched the type of action, so a played card ends the step whatever
    // cell it was played on.
    if (step.stateType == PLAY_CARD || step.stateType == HAND_UPDATE_AFTER_PLAY_CARD) return true;
    // The texts have to be equal, so a step without data is ended only by an action reported
    // without data.
    if (step.stateType != SELECT_CARD) return actionData == step.stateData;
    const CardPtr selected = HandCard(actionData);
    const CardPtr wanted = HandCard(step.stateData);
    // Two indices match when their cards share a name: with swords at 0 and 2, choosing either
    // ends a step that asks for the other. A report that names no card in the hand does not end
    // it.
    return selected && wanted && selected->name == wanted->name;
}

bool CanBeDone(const Step& step) {
    switch (step.stateType) {
        case SELECT_CARD: {
            const UI::CardRenderer* view = HandCardView(step.stateData);
            // A card that is in the hand but cannot be selected at the moment counts as impossible
            // too, and so runs down the controller's patience.
            return view && view->IsSelectable();
        }
        case PLAY_CARD:
        // This needs a selected card as well as a demon it can hit, so deselecting the card makes
        // the step impossible until one is chosen again.
        case HAND_UPDATE_AFTER_PLAY_CARD: return !DemonsInReach().empty();
        case CLICK_STAIRS:
        case PICK_UP_ALL_CRISTALS:
        case OPEN_CHEST:
            return std::ranges::any_of(GameUtil::AllMonsters(1), [&step](const MonsterPtr& monster) {
                return Accepts(step, *monster);
            });
        case MONSTER_TURN_START:
        case NEW_TURN:
        case LEVEL_CREATED:
            // These come by themselves, but not while the game waits for her.
            return false;
        // Messages and popup steps count as possible at any time, so the controller does not give
        // them up however long the player takes.
        default: return true;
    }
}

}  // namespace Vessa::Core::TutorialSteps
