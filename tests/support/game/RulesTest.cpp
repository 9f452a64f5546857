/*
 * Turns one-line board texts into a live board and back, and plays table rows through that round
 * trip. Given strips the marks from the words, has the bare names placed, then applies the marks
 * to the monsters that now stand there. Board writes the live columns in the same notation, so
 * expected and actual boards compare as plain strings. The scenario test sets powers, hand and
 * board, runs the row's own arrangement, plays the moves and compares last.
 */
#include "support/game/RulesTest.h"

#include <sstream>

#include "core/PlayerCardsController.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Text.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRenderer.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::Testing {
namespace {

// Reading with >> skips runs of blanks, so a column that holds nothing but blanks gives no words.
Names Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void ApplyMarks(const Core::MonsterPtr& monster, const std::string& word) {
    // stoi stops at the first character that is no digit: "ox/3*" hands it "3*" and gives a life
    // of 3.
    if (const auto slash = word.find('/'); slash != std::string::npos)
        monster->life = std::stoi(word.substr(slash + 1));
    if (word.ends_with('*')) Core::MonsterUtil::SetStunned(monster, 2, false);
    if (word.ends_with('#')) Core::MonsterUtil::SetPetrified(monster, true);
}

std::string Describe(const Core::MonsterPtr& monster) {
    if (!monster) return "_";
    std::string word = monster->name;
    // The database entry holds the usual life, so an unhurt monster reads "ox" and a wounded one
    // "ox/8".
    const int usualLife = Core::DataManager::Instance->database.FindMonsterByName(word)->life;
    if (monster->life != usualLife) word += "/" + std::to_string(monster->life);
    return word + (monster->stunned > 0 ? "*" : "") + (monster->petrified ? "#" : "");
}

}  // namespace

int RulesTest::Owned(const std::string& card) {
    return static_cast<int>(Core::PlayerCardsController::FindCardsInHandAndDeck(card).size());
}

void RulesTest::Start(const RunSetup& setup) {
    Launch({.fixture = "rules"});
    StartRun(setup);
    GivenDeck(Names(STONES, "stone"));
}

void RulesTest::Given(const std::string& board, const Names& hand) {
    std::vector<Names> written;
    std::vector<Names> names;
    // Each column is kept as written and as bare names. "ox/3*" is cut to "ox"; without a mark
    // find_first_of gives npos, and substr keeps the whole word.
    for (const std::string& column : Utility::Split(board, '|')) {
        written.push_back(Words(column));
        for (std::string& name : names.emplace_back(written.back()))
            name = name.substr(0, name.find_first_of("/*#"));
    }
    GivenBoard(names);
    // Runs over the written words, not the live column, so the walls that fill a column up stay as
    // they are.
    for (std::size_t x = 0; x < written.size(); ++x) {
        for (std::size_t y = 0; y < written[x].size(); ++y)
            ApplyMarks(Column(static_cast<int>(x))[y], written[x][y]);
    }
    GivenHand(hand);
}

std::string RulesTest::Board() {
    Names words;
    for (int x = 0; x < std::ssize(Game().level->columns); ++x) {
        if (x > 0) words.emplace_back("|");
        for (int y = 0; y < std::ssize(ColumnNames(x)); ++y) {
            const Core::MonsterPtr monster = Core::GameUtil::MonsterAt({x, y});
            words.push_back(Describe(monster));
            // An empty cell has no view to compare, and tolvar2 shares the one view that spans
            // both lanes.
            if (!monster || monster->name == "tolvar2") continue;
            // Reading the board thus also checks that the container at this cell is the monster's
            // own.
            const auto* slot = Views().boardRenderer->GetMonsterRendererContainer(x, y);
            EXPECT_TRUE(slot && slot == Core::MonsterUtil::GetRendererContainer(monster))
                << "the view of " << monster->name << " is out of step";
        }
    }
    return Utility::StringListToString(words, " ");
}

void RulesTest::Act(const std::string& card, Vector2I cell) {
    if (card.empty()) {
        EndTurn();
    } else {
        Play(card, cell);
    }
}

void RulesTest::PickFromChest() {
    UI::OpenChestPopupContent& chest = *Views().popupRenderer->openChestPopupContent;
    // A failed ASSERT leaves this helper alone; the test that called it goes on.
    ASSERT_TRUE(chest.node.ActiveInHierarchy());
    // Iterates over a copy, so a click that changes the chest's list cannot upset the loop.
    for (const auto* pack : std::vector(chest.Packs())) Click(pack->node);
    StepFor(0.5f);
    Click(chest.confirmButton.node);
    Settle();
}

// The tables are in tests/turn.
TEST_P(Scenarios, Plays) {
    const Scenario& scenario = GetParam();
    Start({.friends = scenario.friends});
    for (const std::string& power : scenario.powers) GivenPower(power);
    Names hand = scenario.alsoInHand;
    hand.emplace_back("stone");
    for (const Move& move : scenario.moves) {
        if (!move.card.empty()) hand.push_back(move.card);
    }
    Given(scenario.board, hand);
    if (scenario.arrange) scenario.arrange();
    // Taken after the arrangement, which may set her health. From 5 to 40 with a potion gives 5 -
    // 40 = -35, so healing is a negative loss.
    const int healthBefore = CurrentRun().currentHealth;

    for (const Move& move : scenario.moves) Act(move.card, move.cell);

    EXPECT_EQ(Board(), scenario.boardAfter);
    EXPECT_EQ(healthBefore - CurrentRun().currentHealth, scenario.healthLost);
    if (scenario.check) scenario.check();
}

}  // namespace Vessa::Testing
