/*
 * Shows a health value as a liquid level, a wave on top of it and a number. A change comes in
 * through SetCurrentHealth: the level and the wave glide to the new share of the maximum while a
 * coroutine moves the number one point at a time, at the same pace. `_currentHealth` is the number
 * shown just now and `_currentHealthGoal` is where it is heading. The paler ghost level takes no
 * part in that glide; it waits until it is told to catch up.
 */
#include "ui/hud/HealthBar.h"

#include "engine/animation/Animator.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

using Core::Game;

constexpr float GHOST_FILL_CHANGE_DURATION = 0.5f;
// Seconds for one point of health. The number and the glide both use it, which is why they arrive
// together.
constexpr float TIME_BETWEEN_HEALTH_CHANGE = 0.1f;
constexpr float MAX_FILL_VALUE = 0.95f;
/// Measured from the top of the well.
constexpr float WAVE_TOP_POS = -15;
// The height of the well downwards, so at no health the wave lies on the bottom edge.
constexpr float WAVE_BOTTOM_POS = -230;

constexpr Vec2 JAR_SIZE{116, 164};
constexpr Vec2 WELL_SIZE{172, 230};
/// Fits the well behind the window in the jar's picture.
constexpr float WELL_SCALE = 0.42f;
constexpr float WELL_Y = -9;
constexpr Color LIQUID = Color::Hex(0xCC3A3F);
constexpr Color LOST_LIQUID = Color::Hex(0xF2C9A0);

Node& AddWell(Node& bar) {
    Node& well = bar.Sized(JAR_SIZE).AddChild("well").Sized(WELL_SIZE).At(0, WELL_Y).Scaled(WELL_SCALE);
    well.Add<Image>(Color::Hex(0x3B2621));
    // Cuts the wave to the well, since its picture is 300 wide and the well 172.
    well.Add<Clip>();
    return well;
}

Image& AddLevel(Node& well, std::string name, Color color) {
    Image& level = AddPicture(well, "ui_white", WELL_SIZE, color);
    level.node.name = std::move(name);
    level.fill = Image::Fill::fromBottom;
    return level;
}

Node& AddWave(Node& well) {
    Node& wave = well.AddChild("wave").Anchored(Anchor::top);
    // The animator sits on the picture and the tween moves the node around it, so the two do not
    // write to the same node.
    AddPicture(wave, "hud_wave", {300, 24}).node.Add<Animator>("healthWave");
    return wave;
}

Text& AddNumber(Node& bar, std::string name, float size, float y) {
    Text& number =
        AddText(bar, std::move(name), {.size = size, .color = Theme::IVORY, .bold = true, .outlined = true});
    number.node.At(0, y);
    return number;
}

}  // namespace

HealthBar::HealthBar()
    : PopupOpener("Tuto_life_2", "health"),
      well(AddWell(node)),
      ghostFillImage(AddLevel(well, "ghost", LOST_LIQUID)),
      fillImage(AddLevel(well, "fill", LIQUID)),
      waveObject(AddWave(well)),
      currentHealthText(AddNumber(node, "current", 32, 4)),
      maxHealthText(AddNumber(node, "maximum", 18, -31)) {
    // Although made last, the jar goes right after the well among the children: over the liquid,
    // under the two numbers.
    AddPicture(node, "hud_health_jar", JAR_SIZE).node.SetSiblingIndex(well.SiblingIndex() + 1);
}

void HealthBar::Init(int maxHealth, int currentHealth) {
    // What was still moving belongs to the run before.
    _stepper.Cancel();
    for (const Tween* tween : {&_fillTween, &_waveTween, &_ghostTween}) tween->Kill();
    _maxHealth = maxHealth;
    _currentHealth = currentHealth;
    ShowNumbers(maxHealth);
    UpdateFillAmount(true);
    UpdateWavePosition();
}

// Setting the goal along with the number also ends a count under way, as StepNumber then finds the
// two equal.
void HealthBar::InitLevel() {
    const Core::Run& run = *Game::Instance->run;
    _currentHealth = _currentHealthGoal = run.currentHealth;
    ShowNumbers(run.maxHealth);
}

void HealthBar::ShowNumbers(int maxHealth) {
    currentHealthText.text = std::to_string(_currentHealth);
    maxHealthText.text = std::to_string(maxHealth);
}

void HealthBar::SetCurrentHealth(int value) {
    GlideTo(value);
    _currentHealthGoal = value;
    // A count under way reads the goal at each step and turns to the new one by itself. A second
    // one would double the pace.
    if (_stepper.Done()) _stepper = StartTask(StepNumber());
}

void HealthBar::GlideTo(int health) {
    _fillTween.Kill();
    _waveTween.Kill();
    // Measured from the number shown, not from the old goal: from 20 to 17 it is 0.3 seconds.
    const float duration = TIME_BETWEEN_HEALTH_CHANGE * static_cast<float>(std::abs(_currentHealth - health));
    _fillTween = Tweens::Fill(fillImage, GetFillAmount(health), duration);
    _waveTween = Tweens::Move(waveObject, GetWavePosition(health), duration);
}

Routine HealthBar::StepNumber() {
    while (_currentHealth != _currentHealthGoal) {
        _currentHealth += _currentHealth < _currentHealthGoal ? 1 : -1;
        currentHealthText.text = std::to_string(_currentHealth);
        co_await Seconds(TIME_BETWEEN_HEALTH_CHANGE);
    }
}

void HealthBar::SetMaxHealth(int value) {
    _maxHealth = value;
    ShowNumbers(value);
    // The ghost keeps its level here.
    UpdateFillAmount(false);
    // A glide under way aims at a share of the old maximum.
    if (_fillTween.IsPlaying()) GlideTo(_currentHealthGoal);
}

void HealthBar::DoGhostFillSyncToFill() {
    _ghostTween.Kill();
    // Aims at the fill as it is at this moment; later changes of the fill are not followed.
    _ghostTween = Tweens::Fill(ghostFillImage, fillImage.fillAmount, GHOST_FILL_CHANGE_DURATION);
}

void HealthBar::SyncGhostFillToFill() {
    ghostFillImage.fillAmount = fillImage.fillAmount;
}

void HealthBar::UpdateFillAmount(bool ghostToo) {
    fillImage.fillAmount = GetFillAmount(_currentHealth);
    if (ghostToo) SyncGhostFillToFill();
}

void HealthBar::UpdateWavePosition() {
    waveObject.position = GetWavePosition(_currentHealth);
}

float HealthBar::Share(int health) const {
    // Without a maximum, as before Init, the jar counts as empty instead of dividing by zero.
    return _maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(_maxHealth) : 0;
}

float HealthBar::GetFillAmount(int health) const {
    // With 15 of 20 health the share is 0.75 and the fill 0.7125.
    return MAX_FILL_VALUE * Share(health);
}

Vec2 HealthBar::GetWavePosition(int health) const {
    // With the same 15 of 20 the wave lies at -230 + 0.75 * 215 = -68.75.
    return {0, Lerp(WAVE_BOTTOM_POS, WAVE_TOP_POS, Share(health))};
}

bool HealthBar::TutorialAllows() const {
    return Game::Instance->tutorialController->CanInteractWithHealthBar();
}

}  // namespace Vessa::UI
