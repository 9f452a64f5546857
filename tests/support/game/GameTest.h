#pragma once

#include <deque>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "engine/system/TemporaryFolder.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {

using Names = std::vector<std::string>;

struct LaunchSetup {
    /// A folder of tests/fixtures that is laid over the assets; empty for the shipped content.
    std::string fixture = {};
    std::uint64_t seed = 1;
    int maxLoadFrames = 0;
    AudioOutput audio = AudioOutput::silent;
    bool debug = false;
    bool skipIntro = true;
};

struct RunSetup {
    Core::GameMode mode = Core::GameMode::Normal;
    Core::RunType runType = Core::RunType::Tolvar;
    Names memories = {};
    Names friends = {};
    /// The profile's very first run, with the tutorial.
    bool firstRun = false;
};

/// The real game, played through the real pointer:
///
///     Launch({.fixture = "rules"});
///     StartRun();
///     GivenBoard({{"skelet", "archer"}, {"wall"}});
///     GivenHand({"sword"});
///     Play("sword", {0, 0});
///
/// Whatever acts for the player returns when the game waits for her again.
class GameTest : public EngineTest {
protected:
    ~GameTest() override;

    /// Starts the program in English and goes on to the title screen. Launching again is closing the
    /// window and starting anew: saves and preferences stay.
    void Launch(const LaunchSetup& setup = {});
    /// Starts a run, in a new profile unless one is loaded. It launches the game if need be.
    void StartRun(const RunSetup& setup = {});

    // Arranging. `HealthLost` counts from the last of these.
    /// Jumps to a floor of the chapter: to its own place in the run if it has one.
    void GivenFloor(const std::string& name);
    /// Each column from the front back. Walls fill it up, and the floor becomes as wide as the board.
    void GivenBoard(const std::vector<Names>& columns);
    void GivenHand(const Names& cards);
    /// In the order of drawing.
    void GivenDeck(const Names& cards);
    void GivenHealth(int current, int maximum);
    void GivenPower(const std::string& name);
    /// Swaps the current floor for a copy that the test may change.
    Core::Floor& EditFloor();

    // Acting.
    /// Clicks the first card of that name in the hand.
    void Select(const std::string& card);
    /// Just the click, on a cell or on `PLAYER_CELL`; it does not wait.
    void ClickCell(Vector2I cell);
    void Play(const std::string& card, Vector2I cell = PLAYER_CELL);
    /// Clicks what stands in the front row of a column.
    void Take(int column);
    void EndTurn();
    /// Steps until the game waits for the player: at the board, in a popup, at an offer to revive, at the
    /// rewards or at the title. Fails the test when it never does.
    void Settle();

    // Looking.
    static Core::Game& Game() { return *Core::Game::Instance; }
    static Core::Profile& Profile() { return *Game().profile; }
    /// Not `Run`, which is GoogleTest's.
    static Core::Run& CurrentRun() { return *Game().run; }
    static Renderer::LevelRenderer& Views() { return *Renderer::LevelRenderer::Instance; }
    static const Core::Database& Content() { return Core::DataManager::Instance->database; }
    static Core::Level::Column& Column(int column);
    /// Without the walls that fill it up at the back; an empty cell is "".
    static Names ColumnNames(int column);
    static Names HandNames();
    static Names DeckNames();
    static const std::string& FloorName() { return CurrentRun().CurrentFloor()->name; }
    static bool PopupOpen();
    int HealthLost() const { return _healthBefore - CurrentRun().currentHealth; }
    /// Whether the game waits for the player; `Settle` waits for some calm frames beyond the first.
    static bool WaitsForPlayer();

    /// Where this test's saves and preferences live, from launch to launch.
    const TemporaryFolder dataDirectory;

private:
    void Arranged();

    std::deque<Core::Floor> _editedFloors;
    int _healthBefore = 0;
};

}  // namespace Vessa::Testing
