/*
 * Sets off dropped bombs in waves. MakeBombsExplode goes through one list while Explode and Blast
 * pass a second one along with each hit; bombs dropped by those hits form the next wave, until a
 * wave drops none. The bomb's kind decides which cells are hit, and Blast filters who in them is
 * hurt.
 */
#include <array>

#include "core/InPlay.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "render/monsters/MonsterRenderer.h"
#include "turn/TurnController.h"

namespace Vessa::Core {
namespace {

constexpr int CHEST_BOMB_DAMAGE = 2;
constexpr int FIRE_BOMB_REACH = 2;
constexpr std::array<Vector2I, 4> BOMB_NEIGHBOURS{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

}  // namespace

Routine TurnController::MakeBombsExplode(DroppedBombs bombs) {
    // A bomb is on the list only once its monster has finished turning into it.
    co_await Until([this] { return !HasPendingEffects(); });
    do {
        const DroppedBombs newBombs = NewBombList();
        // Iterates over a copy, so the loop holds even if the list changes during the waits. With
        // an empty list the body still runs once and merely waits for the animators.
        for (const MonsterPtr& bomb : std::vector(*bombs)) {
            // An earlier effect may have taken this bomb off the board after it was listed.
            if (!GameUtil::IsOnBoard(bomb)) continue;
            // Its own animation takes it off the board and hides it.
            if (auto* view = MonsterUtil::GetRenderer(bomb))
                _waitedForCustomAnimators.emplace_back(view->node);
            MonsterUtil::SetTrigger(bomb, "Death");
            co_await Explode(bomb, GameUtil::CellOf(bomb), newBombs);
        }
        co_await WaitForAnimators();
        bombs = newBombs;
    } while (!bombs->empty());
}

Routine TurnController::Explode(MonsterPtr bomb, Vector2I coords, DroppedBombs newBombs) {
    Hit blast{.killEffect = Card::KillEffect::bomb, .droppedBombs = newBombs};
    if (GameUtil::IsFireBomb(*bomb)) {
        co_await ScorchCellsBehind(coords, newBombs);
    } else if (bomb->name == "bombChest") {
        PlaySFX("chest_explosion");
        blast.damage = CHEST_BOMB_DAMAGE;
        // The whole acting area is hit, not just the neighbourhood: with size 3 and 3 acting rows,
        // that makes 9 cells.
        for (int x = 0; x < CurrentFloor().size; ++x) {
            for (int y = 0; y < CurrentFloor().action; ++y) co_await Blast({x, y}, blast);
        }
    } else if (bomb->name == "bomb") {
        blast.damageType = Card::DamageType::magic;
        blast.damage = bomb->damage;
        for (const Vector2I step : BOMB_NEIGHBOURS) {
            // Only a bomb in the front row reaches Vessa: from {1, 0} the step {0, -1} leads to
            // {1, -1}, in front of the monsters. She may defend herself, so this does not go
            // through Blast.
            if (GameUtil::ArePlayerCoords(coords + step)) {
                HurtUnlessDefended(bomb->damage, bomb->damage);
            } else {
                co_await Blast(coords + step, blast);
            }
        }
    }
}

Routine TurnController::ScorchCellsBehind(Vector2I coords, DroppedBombs newBombs) {
    // Scorches the column behind the bomb but not its own cell: from row 0 it reaches rows 1 and
    // 2.
    for (int distance = 1; distance <= FIRE_BOMB_REACH; ++distance) {
        co_await Blast({coords.x, coords.y + distance},
                       {.damage = 1, .killEffect = Card::KillEffect::burn, .droppedBombs = newBombs});
    }
}

// Explosions spare other bombs and the rows that wait.
Routine TurnController::Blast(Vector2I coords, Hit hit) {
    const MonsterPtr monster = GameUtil::MonsterAt(coords);
    if (monster && monster->family != Monster::Family::bomb && GameUtil::AreMonsterCoords(coords, true)) {
        co_await DamageMonster(monster, std::move(hit));
    }
}

}  // namespace Vessa::Core
