/*
 * Reads the monsters on the board into lanes of pieces. BoardReader makes a Species of each
 * monster, with its role, harm, prize and what it turns into, and the pieces are made from these.
 * The fallen who may rise again are noted as graves, and outside a riddle an exit is presumed
 * where none is in sight. Species are linked by address, so the container in the situation must
 * keep its elements in place while it grows.
 */
#include <map>

#include "autoplay/skilled/Observation.h"
#include "autoplay/skilled/Worth.h"
#include "core/InPlay.h"
#include "core/rules/GameUtil.h"
#include "foundation/Collections.h"

namespace Vessa::Autoplay::Observation {
namespace {

using namespace Core;
using Family = Monster::Family;
using Utility::IsAnyOf;

/// Two rows wait in sight behind the acting ones.
constexpr int WAITING_ROWS_IN_SIGHT = 2;
constexpr float XP = 0.25f;
constexpr float PACK = 3.6f;
constexpr float POWER = 9;
constexpr int FLASK_HEALING = 10;

// clang-format off
const std::map<std::string_view, Role> ROLES_BY_NAME{
    {"bear", Role::bear},       {"charon", Role::charon},         {"medusa", Role::medusa},
    {"oneeye", Role::oneeye},   {"pandora", Role::pandora},       {"tear", Role::tear},
    {"wallSecret", Role::markedWall}, {"wallPortal", Role::closedPortal}};

/// For each point of life.
const std::map<std::string_view, float> PRIZES{
    {"chestRed", 5.5f}, {"chestBone", 3}, {"jar", 2.5f}, {"curseJar", 0.8f}, {"shop", POWER}, {"bonus", 6},
    {"retry", 8}, {"stairsSecret", 4}, {"wallSecret", 4}, {"stairsPortal", 11}, {"wallPortal", 11},
    {"charon", 8}};
// clang-format on

Role RoleOf(const Monster& monster) {
    // Names go first, since a named monster would otherwise get the plain role of its family.
    // Hydras and curses are likewise tested before the families.
    if (const auto named = ROLES_BY_NAME.find(monster.name); named != ROLES_BY_NAME.end())
        return named->second;
    if (GameUtil::IsHydra(monster)) return Role::hydra;
    if (GameUtil::IsCurseMonster(monster)) return Role::curse;
    switch (monster.family) {
        case Family::cyclop: return Role::cyclop;
        case Family::hoplite: return Role::hoplite;
        case Family::bomb: return Role::bomb;
        case Family::stairs: return Role::exit;
        case Family::tolvar: return Role::tolvar;
        case Family::trap: return Role::trap;
        case Family::coin:
        case Family::chest:
        case Family::amphora:
        case Family::bonus:
        case Family::diamond: return Role::pickup;
        default: return monster.demon ? Role::creature : Role::obstacle;
    }
}

/// What one of its turns costs besides health.
float NuisanceOf(const Monster& monster, float healthPrice) {
    using enum Monster::Action;
    // The first match wins: names, then kings, then the action. A king of 3 costs 1.2, whatever
    // its action.
    if (monster.name == "trapCard") return 6;
    if (monster.name == "trapRed") return 2 * healthPrice;
    if (monster.king > 1) return 0.4f * static_cast<float>(monster.king);
    switch (monster.action) {
        case attackKriss: return static_cast<float>(monster.damage) * healthPrice;
        case burnDeck: return 1.5f * static_cast<float>(monster.damage);
        case petrify: return 3;
        case water: return 1.8f;
        case poison:
        case throwMonster:
        case throwTrap: return 0.9f;
        case armor:
        case gaze:
        case increaseDamageAnvil: return 0.7f;
        case fire:
        case necromancer:
        case silenceAndRemoveHand: return 0.4f;
        case increaseDamage:
        case protect:
        case silence: return 0.2f;
        default: return 0;
    }
}

int DamageOf(const Monster& monster) {
    // Deck burning is priced in NuisanceOf by its damage, so counting it here as lost health would
    // charge for it twice.
    if (monster.damage == 0 || monster.action == Monster::Action::burnDeck) return 0;
    // Only a plain attack uses attackPerTurn: damage 2 with 3 blows and an attack count of 1 makes
    // 6.
    const int blows = monster.action == Monster::Action::attack ? monster.attackPerTurn : 1;
    return GameUtil::GetMonsterDamage(monster, true) * blows * GameUtil::GetMonsterAttackCount(monster);
}

class BoardReader {
public:
    BoardReader(Situation& situation, bool curious) : _situation(situation), _curious(curious) {}

    // Adds a new Species at every call, without looking for an equal one. The reference stays in
    // use while successors are studied below, which adds further elements.
    const Species& Study(const Monster& monster) {
        // A mimic fools her like anybody else.
        if (monster.action == Monster::Action::transformMimic && !_situation.riddle) return Study("chest");

        Species& species =
            _situation.species.emplace_back(Species{.monster = monster, .role = RoleOf(monster)});
        species.fiery = GameUtil::IsFireMonster(monster);
        species.damage = DamageOf(species.monster);
        species.nuisance = NuisanceOf(monster, _situation.healthPrice);
        species.prize = PrizeOf(monster, species.role);
        species.healing = monster.name == "potion" ? FLASK_HEALING : 0;
        // Life is multiplied in here because Take multiplies only the prize by life, not the
        // healing: 3 coins with a gain of 2 heal 6.
        if (monster.family == Family::coin) species.healing = monster.life * GameUtil::GetCoinSkillLifeGain();
        if (!monster.steal.empty()) species.loot = Worth::OfPack(monster.steal, 1);

        if (monster.name == "pandoraClose") {
            // Opening it is the first step of the way out.
            species.role = Role::pickup;
            species.prize = 1;
        } else if (species.role == Role::markedWall) {
            species.successor = &Study("stairsSecret");
        } else if (species.role == Role::tear) {
            species.successor = &Study("skelet");
        } else if (!monster.transformsInto.empty()) {
            // Studies the successor in turn, and so on down to a monster that changes into
            // nothing; the content must not lead round in a circle.
            species.successor = &Study(monster.transformsInto);
        }
        return species;
    }

    // The name must exist in the content, as the result is used without a test.
    const Species& Study(std::string_view name) { return Study(*Content().FindMonsterByName(name)); }

private:
    float PrizeOf(const Monster& monster, Role role) const {
        // The list comes before the families, so a red chest gets its own price and not that of a
        // common pack.
        if (const auto listed = PRIZES.find(monster.name); listed != PRIZES.end()) return listed->second;
        if (monster.name == "stairsAltern") return _curious ? 6 : 0;
        if (monster.family == Family::coin) return _situation.coinPrice;
        if (monster.family == Family::chest) return PACK;
        if (role == Role::tear) return LacksPotions() ? 2 : 0;
        if (!monster.demon) return 0;
        // Experience is counted as for a kill by weapon; 12 points are worth 3.
        const float xp = XP * static_cast<float>(GameUtil::GetXPGain(monster, Card::DamageType::weapon));
        // The bosses of the level share the value of one power: with three alive, each adds 3 to
        // its experience.
        return monster.boss ? xp + POWER / static_cast<float>(_bosses) : xp;
    }

    /// Now and then a tear turns into a chest.
    static bool LacksPotions() {
        return std::ssize(PlayerCardsController::FindCardsInHandAndDeck("potion")) < Worth::PotionsWanted();
    }

    Situation& _situation;
    const bool _curious;
    // At least 1, because PrizeOf divides by it. Counted once, when the reader is made.
    const std::size_t _bosses = std::max<std::size_t>(1, CurrentLevel().FindAliveBosses().size());
};

/// While the stairs are out of sight she looks for them behind a boss, and not behind walls.
void PresumeExit(Position& position, const Species& stairs, const Notes& notes) {
    const auto leadsOut = [](const Piece& piece) {
        return piece.Is(Role::exit) || piece.Is(Role::pandora) || piece.Is(Role::charon) ||
               piece.Is(Role::tolvar);
    };
    // Anything that may lead out, even a tolvar or a pandora, makes guessing needless.
    if (position.Any(Lane::CAPACITY, leadsOut)) return;
    // The lowest number wins. A boss with 10 life that cannot be taken gives -90, while a wall
    // with 3 such life gives 53. Pieces that can be taken add no work.
    const auto unlikeliness = [&](const Lane& lane) {
        // The lane's index is its distance from the first one, so `lane` must be a reference into
        // position.lanes and never a copy.
        int work = notes.statuesBroken[&lane - position.lanes.data()];
        for (const Piece& piece : lane.Pieces()) {
            if (!piece) continue;
            if (piece->boss) work -= 100;
            if (piece->family == Family::wall) work += 50;
            if (!piece.CanBeTaken()) work += piece.life;
        }
        return work;
    };
    // Only lanes in play are compared; an unused one would be empty, score 0 and often win. Among
    // equals the leftmost is taken.
    const auto lanes = std::span(position.lanes).first(static_cast<std::size_t>(position.situation->lanes));
    std::ranges::min_element(lanes, {}, unlikeliness)->Insert(Lane::CAPACITY, Piece::Of(stairs));
}

}  // namespace

void ObserveBoard(Situation& situation, Position& position, const Notes& notes) {
    BoardReader reader(situation, notes.curious);
    for (int x = 0; x < situation.lanes; ++x) {
        for (int y = 0; y < situation.actingRows + WAITING_ROWS_IN_SIGHT; ++y) {
            if (!GameUtil::AreMonsterCoords({x, y}, false)) break;
            const MonsterPtr monster = GameUtil::MonsterAt({x, y});
            // Empty cells are inserted too, so that the pieces behind them keep their true rows.
            position.lanes.at(x).Insert(y, monster ? Piece::Of(reader.Study(*monster)) : Piece{});
        }
    }
    // Only these two families are raised by RaiseTheDead. They are studied by name, so they come
    // back as the content describes them and not as they died. Once the graves are full, further
    // dead are left out.
    for (const auto& [monster, cell] : CurrentRun().monstersKilledThisTurn) {
        if (IsAnyOf(monster->family, Family::skelet, Family::dog) &&
            position.graveCount < std::ssize(position.graves))
            position.graves[position.graveCount++] = {&reader.Study(monster->name), cell};
    }
    if (!situation.riddle) PresumeExit(position, reader.Study("stairs"), notes);
}

}  // namespace Vessa::Autoplay::Observation
