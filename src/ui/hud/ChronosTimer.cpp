/*
 * Counts the run's remaining time down each frame and shows it as minutes and seconds. The time
 * itself lives in the run; this object keeps just the second last shown and whether the game is
 * won, to know when to leave the text alone. Once the time is used up, it asks the turn controller
 * to judge the end.
 */
#include "ui/hud/ChronosTimer.h"

#include "flow/Game.h"
#include "foundation/Text.h"
#include "localization/LocalizationManager.h"
#include "turn/TurnController.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

using Core::Game;

constexpr Vec2 PUNCH_SCALE{1.1f};
constexpr float PUNCH_DURATION = 0.25f;
constexpr int SECONDS_PER_MINUTE = 60;
/// From here down the time is shown as a warning.
constexpr int HURRY_SECONDS = 30;

Text& AddClock(Node& timer) {
    AddPanel(timer.Sized(140, 44), "plate", timer.size, PanelStyle::pill);
    AddIcon(timer, "ui_hourglass", 46).node.At(-48, 0);
    Text& time = AddText(timer, "time", {.box = {88, 36}, .size = 24, .color = Theme::IVORY, .bold = true});
    time.node.At(16, 0);
    return time;
}

}  // namespace

ChronosTimer::ChronosTimer() : timeText(AddClock(node)) {}

void ChronosTimer::Init() {
    _gameWon = false;
    // The display stops at 0, so -1 matches no real time and the next update is sure to write the
    // text.
    _shownSeconds = -1;
}

void ChronosTimer::OnGameWon() {
    _gameWon = true;
    Tweens::PunchScale(node, PUNCH_SCALE, PUNCH_DURATION);
}

void ChronosTimer::Update() {
    Game& game = *Game::Instance;
    if (!game.run || game.RunEnded()) return;
    float& remainingTime = game.run->remainingTime;
    if (remainingTime > 0) remainingTime -= Time::Delta();
    UpdateTimeText(remainingTime);
    // Asked again and again, since a spirit track puts the answer off and a run may be continued at 0.
    if (remainingTime <= 0) game.turnController->CheckTimeGameOver();
}

void ChronosTimer::UpdateTimeText(float remainingTime) {
    // Rounding up keeps the last second on display until the time has really run out: 89.2 becomes
    // 90, shown as 01 and 30.
    const int seconds = std::max(0, static_cast<int>(std::ceil(remainingTime)));
    if (_gameWon || seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    timeText.text = Localization::Translate("ChronosTime", Utility::Pad(seconds / SECONDS_PER_MINUTE, 2, '0'),
                                            Utility::Pad(seconds % SECONDS_PER_MINUTE, 2, '0'));
    timeText.color = seconds <= HURRY_SECONDS ? Theme::PALE_MADDER : Theme::IVORY;
}

}  // namespace Vessa::UI
