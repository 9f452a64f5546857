#include <benchmark/benchmark.h>

#include "content/DataManager.h"
#include "engine/Runtime.h"
#include "engine/system/System.h"
#include "save/SaveFile.h"

namespace Vessa {
namespace {

using namespace Core;
using namespace Core::DataManagement;

/// A profile that has seen everything, on the last floor with a large deck and a crowded board.
struct LateGame {
    LateGame() {
        manager.LoadGameData();
        const Database& database = manager.database;
        profile.Init();
        profile.unlockedPowers = profile.acquiredPowers = run.activePowers = database.GetPowerNames();
        for (const Monster& monster : database.monstersByName) profile.statistics.MonsterKilled(monster.name);
        for (const Card& card : database.cardsByName) {
            profile.statistics.CardPlayed(card.name);
            run.deck.push_back(&card);
        }

        run.chapter = database.FindChapterByName("tolvar");
        run.floors = run.chapter->FindFloorsByName(run.chapter->defaultFloorSequence);
        run.currentFloorIndex = static_cast<int>(run.floors.size()) - 1;
        for (const Floor* floor : run.floors) profile.OnFloorReached(floor->name);
        run.skillLevels.resize(database.skills.size());
        run.hand.assign(6, std::make_shared<Card>(*run.deck.front()));
        const auto monster = std::make_shared<Monster>(*database.FindMonsterByName("skelet"));
        level.columns.assign(run.CurrentFloor()->size, Level::Column(12, monster));
    }

    vessa::SaveData Data() const { return CreateSaveData(profile, &run, &level); }

    Runtime runtime{{}};
    DataManager manager;
    Profile profile;
    Run run;
    Level level;
};

void SaveLateGame(benchmark::State& state) {
    const LateGame game;
    const SaveFile file(System::DataDirectory() / "0.bin");
    for ([[maybe_unused]] auto iteration : state) file.Replace(game.Data());
}
BENCHMARK(SaveLateGame)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What a save costs the frame that asks for it; the writing goes on beside the game.
void TakeLateGameSave(benchmark::State& state) {
    const LateGame game;
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(game.Data());
}
BENCHMARK(TakeLateGameSave)->Unit(benchmark::kMicrosecond);

/// The least that any safe save of the same bytes can cost.
void WriteSyncAndRename(benchmark::State& state) {
    const LateGame game;
    const std::string bytes = game.Data().SerializeAsString();
    for ([[maybe_unused]] auto iteration : state)
        System::WriteFileAtomically(System::DataDirectory() / "0.bin", bytes);
}
BENCHMARK(WriteSyncAndRename)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vessa
