/*
 * Plays one run from launch to report. Play launches the engine and repeats PlayFrame until the
 * session is over; each frame reads the screen, updates the report, lets the monkey or the driver
 * act, and then steps the engine. Errors reach the report through NoteError, straight from the
 * main thread and by way of a locked queue from the others. The options, the policy and the report
 * outlive a restart of the game, while the runtime and the driver are made anew.
 */
#include "autoplay/driver/Session.h"

#include <stdexcept>

#include "app/Application.h"
#include "autoplay/driver/Checks.h"
#include "autoplay/driver/Preparation.h"
#include "autoplay/policies/RandomPolicy.h"
#include "autoplay/skilled/SkilledPolicy.h"
#include "core/InPlay.h"
#include "engine/system/WriteQueue.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "turn/TurnController.h"

namespace Vessa::Autoplay {
namespace {

using Core::Game;

constexpr std::size_t MOST_ERRORS = 20;
// At 30 frames per second this is 20 seconds of game time.
constexpr int MOST_FRAMES_TO_START = 600;
constexpr double POSING_TIME = 1.2;

std::unique_ptr<Policy> MakePolicy(const Options& options) {
    // Between a monkey's clicks somebody has to play well, or it would never see a deep floor.
    if (options.policy == PolicyKind::random) return std::make_unique<RandomPolicy>(options.seed);
    return std::make_unique<SkilledPolicy>(options.seed);
}

// Infers the cause from what the run looks like at its end, health before time. If hand and deck
// hold nothing but poison, or nothing at all, the cards ran out: 2 + 3 cards with 5 poison give
// "cards", with 4 poison "resigned".
std::string CauseOfLoss(const Core::Run& run) {
    if (run.currentHealth <= 0) return "health";
    if (Core::IsTimedRun() && run.remainingTime <= 0) return "time";
    const std::size_t poison = Core::PlayerCardsController::FindCardsInHandAndDeck("poison").size();
    return run.hand.size() + run.deck.size() == poison ? "cards" : "resigned";
}

}  // namespace

// The policy is built from the member, since the parameter has been moved from by then. This
// relies on _options being declared before _policy.
Session::Session(Options options)
    : _options(std::move(options)), _policy(MakePolicy(_options)), _referee(_options.trace) {
    if (_options.dataDirectory.empty()) _temporaryFolder.emplace();
    if (!_options.shotDirectory.empty()) std::filesystem::create_directories(_options.shotDirectory);
    if (_options.policy == PolicyKind::monkey) _monkey.emplace(_options.seed);
    _report.seed = _options.seed;
    _previousSink = Log::SetSink([this](Log::Level level, const std::string& line) {
        // Of a missing sound or picture, or of a save that it cannot read back, the game only warns.
        if (level == Log::Level::info) return;
        // Only the main thread may touch the report, which has no lock. Other threads leave their
        // lines in the queue.
        if (std::this_thread::get_id() == _mainThread) return NoteError(line);
        const std::scoped_lock lock(_otherThreadsMutex);
        _errorsOfOtherThreads.push_back(line);
    });
}

Session::~Session() {
    // The engine goes first, while the sink can still take its last lines. The old sink is then
    // put back, because this one holds a pointer to the session.
    _runtime.reset();
    Log::SetSink(std::move(_previousSink));
}

Report Session::Play() {
    try {
        if (Preparation::NeedsSave(_options)) PrepareSave();
        Launch();
        while (PlayFrame()) {
        }
        Close();
    } catch (const std::exception& failure) {
        NoteError(failure.what());
    }
    NoteErrorsOfOtherThreads();
    // A stall keeps its own outcome. Any other, even a win, becomes an error once something has
    // been noted.
    if (!_report.errors.empty() && _report.outcome != Outcome::stalled) _report.outcome = Outcome::error;
    return _report;
}

void Session::Launch() {
    RuntimeOptions options;
    options.dataDirectory = _temporaryFolder ? _temporaryFolder->path : _options.dataDirectory;
    options.seed = _options.seed;
    options.maxLoadFrames = _monkey ? Monkey::MOST_LOAD_FRAMES : 0;
    // Runs after the options are filled in, so it can override any of them.
    if (configure) configure(options);
    _runtime = std::make_unique<Runtime>(std::move(options));
    // Written once the engine exists but before the game starts, so that the game finds them in
    // place.
    Preparation::SetPreferences(_options);
    App::Start({.pictureTime = 0});
    _driver.emplace(_options, *_policy);
}

void Session::Close() {
    // The runtime may already be gone: PlayFrame closes it when the game quits, and Play then
    // calls this again.
    if (_runtime) _runtime->AnnounceQuit();
    _runtime.reset();
}

// Starts the game once just to write a save, then closes it. Play launches it again on the same
// folder.
void Session::PrepareSave() {
    Launch();
    for (int frame = 0; !Game::Instance || !Game::Instance->FirstProfileLoaded(); ++frame) {
        if (frame == MOST_FRAMES_TO_START) throw std::runtime_error("the game did not start");
        _runtime->Step(1.0f / static_cast<float>(_options.framesPerSecond));
    }
    // A profile that the data folder already holds is left as it is.
    if (!Game::Instance->profile) Preparation::WriteSave(_options);
    Close();
}

bool Session::PlayFrame() {
    const Screen screen = CurrentScreen();
    FollowRun();
    for (std::string& problem : _referee.Watch(screen)) NoteError(std::move(problem));
    // While a screen poses, nobody clicks, but the frame is still stepped and the watchdog still
    // counts it.
    if (!PosesForShot(screen)) {
        // The clock starts once, at the first menu after the run. Without a monkey, IsOver then
        // ends the session in this same frame.
        if (_runEnded && screen == Screen::menu && !_secondsAfterRun) _secondsAfterRun = 0;
        if (IsOver(screen)) return false;
        // When the monkey acts, the driver sits this frame out and the watchdog is told to excuse
        // it.
        if (_monkey && _monkey->Act(screen, _watchdog.SecondsWithoutProgress())) {
            _watchdog.Excuse();
        } else {
            _driver->Act(screen);
        }
    }

    const float seconds =
        _monkey ? _monkey->FrameTime() : 1.0f / static_cast<float>(_options.framesPerSecond);
    if (std::optional<std::string> stall = _watchdog.Watch(screen, seconds)) {
        NoteError(std::move(*stall));
        _report.outcome = Outcome::stalled;
        if (!_options.shotDirectory.empty()) _runtime->SaveScreenshot(_options.shotDirectory / "stalled.png");
        return false;
    }
    // The game lets its saves reach the disk while it goes on; a player gives them that time between two
    // frames, and a run that is replayed must see them finished at the same frame.
    WriteQueue::Finish();
    // Follows Finish, so that whatever the writes have logged is noted in this frame.
    NoteErrorsOfOtherThreads();
    step(*_runtime, seconds);
    ++_report.frames;
    if (_secondsAfterRun) *_secondsAfterRun += seconds;

    // A player who has closed the game starts it again.
    if (const std::optional<int> exitCode = _runtime->QuitRequest()) {
        // Play catches this and reports it as an error.
        if (*exitCode != EXIT_SUCCESS) throw std::runtime_error("the game gave up");
        Close();
        // Quitting after the run ends the session; before that, the game is launched again.
        if (_runEnded) return false;
        Launch();
    }
    return true;
}

// Copies the progress on every frame, so the report keeps the last values when the run is gone.
// Once the run has ended they are frozen. Floor index 0 is reported as floor 1.
void Session::FollowRun() {
    const Core::Run* run = Game::Instance ? Game::Instance->run.get() : nullptr;
    if (_runEnded || !run || !run->CurrentFloor()) return;
    _report.floor = run->currentFloorIndex + 1;
    _report.floorName = run->CurrentFloor()->name;
    _report.turns = run->wholeRunTurnNumber;

    if (!Game::Instance->RunEnded()) return;
    _runEnded = true;
    _report.outcome = Core::Turns().RunWon() ? Outcome::won : Outcome::lost;
    // The driver knows whether it resigned; CauseOfLoss can only infer it.
    if (_report.outcome == Outcome::lost)
        _report.cause = _driver->HasResigned() ? "resigned" : CauseOfLoss(*run);
}

bool Session::IsOver(Screen screen) const {
    if (_secondsAfterRun) return !_monkey || *_secondsAfterRun >= Monkey::SECONDS_AFTER_THE_RUN;
    // Checked only on the board, so the session does not stop in the middle of a turn. The outcome
    // then stays "stopped", the report's default.
    return screen == Screen::board && _options.maxTurns && _report.turns >= *_options.maxTurns;
}

// It poses whether or not pictures are asked for: the wait changes what the game draws by chance, and a run
// must stay the same when it is watched.
bool Session::PosesForShot(Screen screen) {
    const std::string name = NameOf(screen);
    // A change of name restarts the wait. A screen that goes away too soon is not entered in
    // _shots and will pose again.
    if (std::exchange(_posing, name) != name) _posingSince = Time::RealNow();
    if (name.empty() || _shots.contains(name)) return false;
    if (Time::RealNow() - _posingSince < POSING_TIME) return true;
    _shots.insert(name);
    if (!_options.shotDirectory.empty()) _runtime->SaveScreenshot(_options.shotDirectory / (name + ".png"));
    return false;
}

void Session::NoteErrorsOfOtherThreads() {
    std::vector<std::string> errors;
    {
        // The lock covers only the swap, so other threads can keep logging while the errors are
        // noted.
        const std::scoped_lock lock(_otherThreadsMutex);
        errors.swap(_errorsOfOtherThreads);
    }
    for (std::string& error : errors) NoteError(std::move(error));
}

void Session::NoteError(std::string error) {
    // The state is described before the first error is stored, and only then. Repeats are dropped,
    // as is everything after 20 different errors.
    if (_report.errors.empty()) _report.stateAtFirstError = DescribeState();
    if (_report.errors.size() < MOST_ERRORS && !Utility::Contains(_report.errors, error))
        _report.errors.push_back(std::move(error));
}

}  // namespace Vessa::Autoplay
