/*
 * Edits the numbers of the run and the profile in text fields, and jumps between floors. Each
 * number is a pair of functions: a changed field is parsed and handed to the writer, while
 * `Refresh` goes the other way and fills the fields from the readers. The writers for health,
 * coins and experience also set the matching display, since they change the run directly. The
 * buttons pass their jumps to the level controller.
 */
#include "devtools/panel/DebugVessaContent.h"

#include "core/InPlay.h"
#include "core/rules/Progression.h"
#include "devtools/ToolWidgets.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "foundation/Text.h"
#include "render/LevelRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/SimpleCounter.h"

namespace Vessa::UI {
namespace {

using namespace Core;
using namespace Tools;

constexpr float ROW_STEP = ROW_HEIGHT + 12;
constexpr float LABEL_WIDTH = 190;
constexpr float FIELD_WIDTH = 200;
// The number fields end at 190 + 200 = 390, so the controls for jumping stand clear of them.
constexpr float JUMPS_LEFT = 550;

void SetHealth(int value) {
    CurrentRun().currentHealth = value;
    Views().healthBar->SetCurrentHealth(value);
}

void SetMaxHealth(int value) {
    CurrentRun().maxHealth = value;
    Views().healthBar->SetMaxHealth(value);
}

void SetCoins(int value) {
    CurrentRun().coins = value;
    // The counter gets what is left until the next level, not the number that was typed.
    Views().coinCounter->SetCount(GameUtil::GetRemainingCoinToLevelUp(value));
}

void SetXP(int value) {
    Run& run = CurrentRun();
    run.SetXP(value);
    // Both values are read back from the run after the write, so the counter follows what the run
    // holds and not the typed number.
    Views().xpCounter->SetCount(GameUtil::GetRemainingXPToLevelUp(run.XP(), run.SkillLevel()));
}

}  // namespace

DebugVessaContent::DebugVessaContent()
    : DebugTab(Need::floor),
      _nextFloorLabel(AddCaption(body, "", {FIELD_WIDTH, ROW_HEIGHT}, true)),
      _floorInput(AddField(body, "floorName", FIELD_WIDTH)) {
    AddNumber("Health", [] { return CurrentRun().currentHealth; }, SetHealth);
    AddNumber("Maximum health", [] { return CurrentRun().maxHealth; }, SetMaxHealth);
    AddNumber("Coins", [] { return CurrentRun().coins; }, SetCoins);
    AddNumber("Experience", [] { return CurrentRun().XP(); }, SetXP);
    AddNumber(
        "Rerolls", [] { return CurrentRun().Rerolls(); }, [](int value) { Player().SetRerolls(value); });
    AddNumber(
        "Tolvar's stones", [] { return CurrentProfile().currentTolvarStoneCount; },
        [](int value) { Player().SetTolvarStoneCount(value); });

    constexpr float BUTTONS_LEFT = JUMPS_LEFT + FIELD_WIDTH + 2 * GAP;
    // The level controller is looked up at the click, so the button holds on to none.
    const auto goToNextFloor = [] { Game::Instance->levelController->GoToNextFloor(); };
    Put(_nextFloorLabel.node, JUMPS_LEFT, 0);
    Put(AddAction(body, "Go to the next floor", 240, goToNextFloor).node, BUTTONS_LEFT, 0);
    Put(_floorInput.node, JUMPS_LEFT, ROW_STEP);
    Put(AddAction(body, "Go to the floor named", 240, [this] { GoToSpecifiedFloor(); }).node, BUTTONS_LEFT,
        ROW_STEP);
}

// The numbers added so far give the row: the third has two before it and lands at twice
// `ROW_STEP`. Plain function pointers can hold no state, so the readers and writers must fetch the
// current run or profile on each call, and go on working when it is replaced.
void DebugVessaContent::AddNumber(const std::string& label, int (*read)(), void (*write)(int)) {
    const float down = ROW_STEP * static_cast<float>(_numbers.size());
    Put(AddCaption(body, label, {LABEL_WIDTH, ROW_HEIGHT}, true).node, GAP, down);
    TextInput& input = AddField(body, label, FIELD_WIDTH);
    Put(input.node, LABEL_WIDTH, down);
    // Nine digits leave the rules room to add to the number without overflowing.
    input.maxLength = 9;
    // A field that holds no number, such as one just cleared, writes 0 to the game.
    input.onValueChanged.Add([write](const std::string& text) { write(ValidateInt(text)); });
    _numbers.push_back({&input, read});
}

int DebugVessaContent::ValidateInt(const std::string& text) {
    return Utility::ParseInt(text).value_or(0);
}

void DebugVessaContent::Refresh() {
    for (const auto& [input, read] : _numbers) input->Show(std::to_string(read()));
    _nextFloorLabel.text = "Next floor : " + GetNextFloorName();
}

std::string DebugVessaContent::GetNextFloorName() {
    const Run& run = CurrentRun();
    // Empty entries are passed over: from floor 2, with 3 empty and 4 set, the name of 4 is
    // returned. "NONE" also covers the case where only empty entries follow.
    for (int i = run.currentFloorIndex + 1; i < std::ssize(run.floors); ++i) {
        if (run.floors[i]) return run.floors[i]->name;
    }
    return "NONE";
}

void DebugVessaContent::GoToSpecifiedFloor() {
    // The search covers the current chapter only. A name it lacks gives null, and the click does
    // nothing.
    if (const Floor* floor = CurrentRun().chapter->FindFloorByName(_floorInput.Value())) {
        Game::Instance->levelController->DebugGoToFloor(*floor);
    }
}

void DebugVessaContent::OnDisable() {
    // The tab may be disabled after the floor has gone, so the need is tested before the view is
    // touched.
    if (IsMet(Need::floor)) VessaView().UpdateTolvarStoneIndicators();
}

}  // namespace Vessa::UI
