/*
 * Compares the state of the game with what is drawn and reports differences as text. The checks
 * for a turn share one list of problems, to which each adds its findings without stopping at the
 * first, so an empty list means that nothing was found. They read the current run, level and views
 * directly and so need a floor in play, whereas the state dump tests for that itself. Nothing here
 * changes the game.
 */
#include "autoplay/driver/Checks.h"

#include <fmt/ranges.h>

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterKinds.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/hand/HandRenderer.h"
#include "render/monsters/MonsterRenderer.h"

namespace Vessa::Autoplay {
namespace {

using namespace Core;
using Problems = std::vector<std::string>;

// Builds a short tag for reports and the board dump: a stunned, strengthened demon with 3 life
// reads as its name followed by ":3*(stunned)". Life is left out for other monsters and for a
// demon with exactly 1.
std::string Describe(const MonsterPtr& monster) {
    if (!monster) return "-";
    std::string text = monster->name;
    if (monster->demon && monster->life != 1) text += fmt::format(":{}", monster->life);
    if (monster->Stronger()) text += "*";
    if (!GameUtil::IsAlert(*monster)) text += monster->petrified ? "(stone)" : "(stunned)";
    return text;
}

void CheckBoardViews(Problems& problems) {
    const GameUtil::Columns& columns = CurrentLevel().columns;
    for (int x = 0; x < std::ssize(columns); ++x) {
        // One row more, where no view may be left over.
        for (int y = 0; y <= std::ssize(columns[x]); ++y) {
            const MonsterPtr monster = GameUtil::MonsterAt({x, y});
            const auto* slot = BoardView().GetMonsterRendererContainer(x, y);
            const Renderer::MonsterRenderer* view = slot ? slot->monsterRenderer.Get() : nullptr;
            // A view that is switched off counts as showing nothing, even if it still refers to a
            // monster.
            const MonsterPtr shown = view && view->node.ActiveSelf() ? view->monster : nullptr;
            // Tolvar's one view spans the cells beside him.
            if (shown == monster || (!shown && monster->name == "tolvar2")) continue;
            problems.push_back(
                fmt::format("cell {},{} holds {} but shows {}", x, y, Describe(monster), Describe(shown)));
        }
    }
}

void CheckHandViews(Problems& problems) {
    const std::vector<CardPtr>& hand = CurrentRun().CurrentHand();
    const Renderer::HandRenderer& views = *Views().handRenderer;
    if (views.CardRenderers().size() != hand.size()) {
        problems.push_back(
            fmt::format("the hand holds {} cards but shows {}", hand.size(), views.CardRenderers().size()));
    }
    // Equal counts are not enough: a hand of A and B with views for A and C passes the count, and
    // only this loop reports B.
    for (const CardPtr& card : hand) {
        if (!views.FindCardRenderer(card)) problems.push_back(card->name + " in the hand has no view");
    }
}

// True for stairs, for a monster that will turn into them, and for two names that count as exits
// themselves.
bool LeadsOut(const Monster& monster) {
    return monster.family == Monster::Family::stairs || monster.transformsInto == "stairs" ||
           Utility::IsAnyOf(monster.name, "pandoraClose", "tolvar");
}

// A riddle is left by slaying everything, or by failing.
bool CanFloorBeLeft() {
    if (CurrentRun().portalMode) return true;
    // One column with a reachable exit is enough for the whole floor.
    return std::ranges::any_of(CurrentLevel().columns, [](const Level::Column& column) {
        // Nothing removes a closed portal while a creature lives, and those behind it are out of reach.
        const auto decisive = std::ranges::find_if(column, [](const MonsterPtr& monster) {
            // Looks for the first exit or closed portal from the front. In a column of creature,
            // "wallPortal", stairs the search stops at the portal, so the stairs behind it don't
            // count; with the stairs in front of the portal they do. Other monsters are passed
            // over, since they can be removed.
            return monster && (LeadsOut(*monster) || monster->name == "wallPortal");
        });
        return decisive != column.end() && LeadsOut(**decisive);
    });
}

}  // namespace

Problems FindBrokenChecks() {
    Problems problems;
    CheckBoardViews(problems);
    CheckHandViews(problems);
    if (!CanFloorBeLeft()) problems.emplace_back("the floor has no way out");
    return problems;
}

Problems FindMissingTexts() {
    Problems problems;
    for (const Text* label : Scene::FindAll<Text>()) {
        // The marker "<?" within a label is taken as the sign of a text that wasn't found.
        if (label->text.find("<?") != std::string::npos) problems.push_back("missing text: " + label->text);
    }
    return problems;
}

std::string DescribeState() {
    const Game* game = Game::Instance;
    // Lets a caller ask at any time, also from the title or between floors, and get a line of text
    // instead of a null access.
    if (!game || !game->run || !game->level || !game->run->CurrentFloor()) return "no floor is in play\n";
    const Run& run = *game->run;
    std::string text = fmt::format(
        "{} floor {}, turn {}: health {}/{}, shield {}, coins {}, deck {}, hand {}\nwith {} {} {}\n",
        run.chapter->name, run.CurrentFloor()->name, run.wholeRunTurnNumber, run.currentHealth, run.maxHealth,
        run.shield, run.coins, run.deck.size(), fmt::join(Utility::ListNames(run.CurrentHand()), " "),
        run.activePowers, game->profile->activeFriends, game->profile->activeMemories);
    for (const Level::Column& column : game->level->columns) {
        // Each column of the board becomes one line of text, so the board lies on its side, with
        // the front of each column at the left. Names are padded to 13 characters but not cut, so
        // a longer one shifts the rest of its line.
        for (const MonsterPtr& monster : column) text += fmt::format(" {:13}", Describe(monster));
        text += '\n';
    }
    return text;
}

}  // namespace Vessa::Autoplay
