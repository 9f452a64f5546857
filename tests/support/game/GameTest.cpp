/*
 * Drives the whole game for tests: it launches the program, arranges a run and plays by clicking
 * what is on the screen. Arranging writes straight into the run and level, then refreshes the
 * views to match, since clicks go to the views. Most helpers end in Settle, which steps until the
 * game has waited for the player for a while. Arranging also records the health from which
 * HealthLost counts. StartRun has to come before the helpers that touch the run.
 */
#include "support/game/GameTest.h"

#include <stdexcept>

#include "app/Application.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/generation/FloorGeneration.h"
#include "core/rules/Floors.h"
#include "flow/CinematicController.h"
#include "flow/LevelController.h"
#include "foundation/Collections.h"
#include "foundation/PreferenceKeys.h"
#include "localization/LocalizationManager.h"
#include "platform/AdRevivePanel.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/hand/HandRenderer.h"
#include "turn/TurnController.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/HealthBar.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/RewardsPanel.h"

namespace Vessa::Testing {
namespace {

// GivenBoard pads columns with this and ColumnNames strips it again, so both must use the same
// name.
constexpr const char* FILLER = "wall_4";
/// Long enough for what still slides or scales to come to rest.
constexpr int CALM_FRAMES = 18;
/// The ending and the credits are the longest wait there is.
constexpr float LONGEST_WAIT = 180;

}  // namespace

GameTest::~GameTest() {
    // This class's members are destroyed before the base class's. The runtime must end while the
    // data folder and the edited floors, which the run may point to, still exist.
    runtime.reset();
}

void GameTest::Launch(const LaunchSetup& setup) {
    // A relaunch tells the running game that it is closing before Restart destroys it.
    if (Core::Game::Instance) runtime->AnnounceQuit();
    RuntimeOptions options;
    options.dataDirectory = dataDirectory.path;
    options.seed = setup.seed;
    options.maxLoadFrames = setup.maxLoadFrames;
    options.audio = setup.audio;
    if (!setup.fixture.empty()) options.assetOverlays = {TestFile("fixtures/" + setup.fixture)};
    Restart(std::move(options));

    const std::string_view language = KEY_LANGUAGE;
    // Set only when missing, so a choice made in an earlier launch of the same test survives.
    if (!Preferences::HasKey(language)) Preferences::SetString(language, "En");
    // The consent that a first launch asks for.
    for (const std::string_view key : {KEY_CONSENT_TICKED, KEY_CONSENT_ACCEPTED}) {
        if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
    }

    App::Start({.debug = setup.debug, .pictureTime = 0});
    const auto launched = [] {
        return Core::Game::Instance && Game().FirstProfileLoaded() && !Scene::FindActive("startUp");
    };
    if (!StepUntil(launched)) throw std::runtime_error("the game did not start");
    // Without the skip, the test gets control at once, and the intro is left for it to handle.
    if (!setup.skipIntro) return;
    Game().cinematicController->OnSkipButtonPressed();
    Settle();
}

void GameTest::StartRun(const RunSetup& setup) {
    if (!Core::Game::Instance) Launch();
    if (!Game().profile) Game().CreateProfile(0);
    Core::Profile& profile = Profile();
    profile.gameMode = setup.mode;
    profile.runType = setup.runType;
    profile.SetActiveMemories(setup.memories);
    profile.SetActiveFriends(setup.friends);
    // Counts of at least 1 make this a later run; higher counts in a loaded profile are kept.
    if (!setup.firstRun) {
        profile.statistics.startedRuns = std::max(profile.statistics.startedRuns, 1);
        profile.statistics.playedRuns = std::max(profile.statistics.playedRuns, 1);
    }
    Game().StartNewGame();
    Arranged();
}

void GameTest::Arranged() {
    Settle();
    // Taken after settling, so health lost while the arrangement played out does not count.
    _healthBefore = CurrentRun().currentHealth;
}

void GameTest::GivenFloor(const std::string& name) {
    Core::Run& run = CurrentRun();
    const Core::Floor* floor = run.chapter->FindFloorByName(name);
    if (!floor) throw std::invalid_argument("the chapter has no floor " + name);
    // A floor that is not among the run's floors leaves the index as it was.
    if (const int index = Utility::IndexOf(run.floors, floor); index >= 0) run.currentFloorIndex = index;
    // Getting so far would meet some challenges, and their popups would cover the board.
    Profile().achievementCompletedFriends = Profile().unlockedFriends;
    Game().levelController->DebugGoToFloor(*floor);
    Arranged();
}

Core::Floor& GameTest::EditFloor() {
    Core::Run& run = CurrentRun();
    const Core::Floor* original = run.CurrentFloor();
    // A deque keeps references to its elements valid as it grows, so floors edited earlier in the
    // test stay usable through the run's pointers.
    Core::Floor& copy = _editedFloors.emplace_back(*original);
    // Each place where the run refers to the floor must switch to the copy. The original belongs
    // to the chapter's content and stays unchanged.
    std::ranges::replace(run.floors, original, &copy);
    std::ranges::replace(run.portalFloors, original, &copy);
    if (run.currentSecretLevel == original) run.currentSecretLevel = &copy;
    return copy;
}

void GameTest::GivenBoard(const std::vector<Names>& columns) {
    const int width = static_cast<int>(columns.size());
    // The floor is copied only when its width has to change.
    if (CurrentRun().CurrentFloor()->size != width) EditFloor().size = width;
    const int depth = Core::GameUtil::GetColumnDepth(*CurrentRun().CurrentFloor());

    Core::Level& level = *Game().level;
    level.columns.assign(columns.size(), {});
    for (int i = 0; i < width; ++i) {
        for (const std::string& name : columns[static_cast<std::size_t>(i)]) {
            Core::FloorGeneration::AddInCol(name, level.columns, i);
        }
        // With a depth of 5 and two cards in the column, three walls are added behind them. A
        // column that is already deep enough gets none.
        const int missing = depth - static_cast<int>(Column(i).size());
        if (missing > 0 && !Core::GameUtil::IsTolvarFloor()) {
            Core::FloorGeneration::AddInCol(FILLER, level.columns, i, missing);
        }
    }
    // The views for the new level must be complete before the board is managed on them.
    const Job views = Game().StartOnFloor(Views().InitLevel(&level, &CurrentRun()));
    EXPECT_TRUE(StepUntil([&] { return views.Done(); }));
    Game().StartOnFloor(Game().turnController->ManageBoard({.checkGameOver = false}));
    Arranged();
}

void GameTest::GivenHand(const Names& cards) {
    Core::PlayerCardsController& controller = *Game().playerCardsController;
    // Drops the selection while the old cards are still in the hand.
    controller.OnCardSelected(nullptr);
    CurrentRun().hand.clear();
    Views().handRenderer->Clean();
    // Passing the current hand size as the position puts each card at the end, which keeps the
    // order of the names.
    for (const Core::Card* card : Content().FindCardsByName(cards)) {
        controller.AddCardToHand(*card, {}, static_cast<int>(CurrentRun().hand.size()));
    }
    Core::PlayerCardsController::UpdateHandCards(false);
    controller.UpdateHandView();
    Views().deckRenderer->UpdateCardCount();
    Arranged();
}

void GameTest::GivenDeck(const Names& cards) {
    CurrentRun().deck = Content().FindCardsByName(cards);
    Views().deckRenderer->UpdateCardCount();
    // Health is recorded directly, without settling: only the deck and its counter have changed.
    _healthBefore = CurrentRun().currentHealth;
}

void GameTest::GivenHealth(int current, int maximum) {
    CurrentRun().maxHealth = maximum;
    // Both values are set together, so HealthLost starts again from 0.
    CurrentRun().currentHealth = _healthBefore = current;
    Views().healthBar->Init(maximum, current);
}

void GameTest::GivenPower(const std::string& name) {
    Game().playerController->AddActivePower(name);
    Arranged();
}

void GameTest::Select(const std::string& card) {
    const std::vector<Core::CardPtr>& hand = CurrentRun().CurrentHand();
    // HandNames lists the same hand in the same order, so the index fits both.
    const int index = Utility::IndexOf(HandNames(), card);
    if (index < 0) throw std::invalid_argument("the hand holds no " + card);
    const UI::CardRenderer* view =
        Views().handRenderer->FindCardRenderer(hand[static_cast<std::size_t>(index)]);
    if (!view) throw std::runtime_error(card + " has no view");
    // A card that is already selected is left alone, so selecting it twice clicks once.
    if (!view->IsSelected()) Click(view->node);
}

void GameTest::ClickCell(Vector2I cell) {
    // A negative column is looked up as column 0: {-1, 2} finds the cell at {0, 2}.
    const Renderer::BoardCell* view =
        Views().boardRenderer->GetCellAt(std::max(cell.x, 0), cell.y, *CurrentRun().CurrentFloor());
    if (!view) throw std::invalid_argument("there is no cell " + cell.ToString());
    Click(view->node);
}

void GameTest::Play(const std::string& card, Vector2I cell) {
    Select(card);
    ClickCell(cell);
    Settle();
}

void GameTest::Take(int column) {
    ClickCell({column, 0});
    Settle();
}

void GameTest::EndTurn() {
    Click(Views().endTurnButton->node);
    Settle();
}

bool GameTest::WaitsForPlayer() {
    const Core::Game& game = Game();
    const Renderer::LevelRenderer& views = Views();
    // A cinematic rules out waiting even if one of the screens below is showing.
    if (game.cinematicController->PlayingCinematic()) return false;
    if (PopupOpen() || game.titleScreen->ActiveSelf() || views.rewardsPanel->node.ActiveSelf() ||
        views.adRevivePanel->node.ActiveInHierarchy() || views.statsScreen->ActiveSelf()) {
        return true;
    }
    // At the board, input must be permitted, nothing may be moving between floors or on the board,
    // and the hand needs at least as many views as cards.
    return game.run && views.gameUI->ActiveSelf() && views.IsInteractionPermitted() &&
           !game.levelController->IsBetweenFloors() && !game.turnController->IsBoardChanging() &&
           views.handRenderer->CardRenderers().size() >= game.run->CurrentHand().size();
}

void GameTest::Settle() {
    int calmFrames = 0;
    const auto calm = [&calmFrames] {
        // One busy frame starts the count over. The wait ends at the 19th calm check in a row, so
        // a short pause between two animations does not pass for the end.
        calmFrames = WaitsForPlayer() ? calmFrames + 1 : 0;
        return calmFrames > CALM_FRAMES;
    };
    if (StepUntil(calm, LONGEST_WAIT)) return;
    // The picture is taken before throwing, to show where the game got stuck.
    Shot("stalled");
    throw std::runtime_error("the game never came to wait for the player");
}

Core::Level::Column& GameTest::Column(int column) {
    // A column outside the board throws, a negative one too, since the cast turns it into a huge
    // index.
    return Game().level->columns.at(static_cast<std::size_t>(column));
}

Names GameTest::ColumnNames(int column) {
    // Only walls at the back are cut: skelet, wall_4, wall_4 gives just skelet, while a wall_4 in
    // front of another card stays.
    Names names = Utility::ListNames(Column(column));
    while (!names.empty() && names.back() == FILLER) names.pop_back();
    return names;
}

Names GameTest::HandNames() {
    return Utility::ListNames(CurrentRun().CurrentHand());
}

Names GameTest::DeckNames() {
    return Utility::ListNames(CurrentRun().deck);
}

bool GameTest::PopupOpen() {
    return Views().popupRenderer->IsOpen();
}

}  // namespace Vessa::Testing
