/*
 * Shows Vessa's state, as the current run and profile hold it, and plays her reactions. The Update
 * methods copy values to sprites, texts and animator parameters; Init calls them at the start of a
 * run, and OnEnable restores part of that when she is shown again. A level-up makes a round trip:
 * a Start method closes the input and sets a trigger, the clip's end event returns through the
 * handlers registered in the constructor, and the reward method opens the input and the reward.
 * The tweens are kept as members so that a new one can first kill its predecessor.
 */
#include "render/vessa/VessaRenderer.h"

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "core/PlayerController.h"
#include "core/rules/Chests.h"
#include "engine/scene/Require.h"
#include "flow/Game.h"
#include "foundation/AssetBundleSystem.h"
#include "foundation/Utility.h"
#include "localization/LocalizationManager.h"
#include "render/Effects.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/board/BoardRenderer.h"
#include "render/effects/WordAnimation.h"
#include "render/vessa/InGameFriend.h"
#include "turn/TurnController.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/popups/PowerGainPopupContent.h"
#include "ui/popups/SkillLevelUpPopupContent.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

constexpr float OVER_SCALE = 1.08f;
constexpr float SCALE_TWEEN_DURATION = 0.15f;
constexpr float HOURGLASS_TWEEN_DURATION = 0.35f;

constexpr float MIN_DAMAGE_TAKEN_FOR_PUNCH = 1;
constexpr float MAX_DAMAGE_TAKEN_FOR_PUNCH = 15;
constexpr float MIN_PUNCH_DISTANCE = 0.1f;
constexpr float MAX_PUNCH_DISTANCE = 0.45f;
constexpr float SHAKE_PER_PUNCH_DISTANCE = 0.25f;

constexpr WordAnimation::Style SPEECH{.usedByMonster = false,
                                      .tweenDuration = 0.2f,
                                      .pauseDuration = 0.9f,
                                      .delayBetweenLetters = 0.04f,
                                      .endPoint = {1.7f, 0.7f},
                                      .originalFontSize = 72,
                                      .color = Color::Hex(0xF4E7CE),
                                      .oscillationStrength = 7};

/// From spent (0) to gold (4).
int ShieldStrength(int life, int maxLife) {
    constexpr int INFINITE = -1;
    constexpr int MAX_WICKER_LIFE = 5;
    constexpr int MAX_CLAY_LIFE = 15;
    // This has to come before the comparisons below, since -1 would otherwise pass as a life of at
    // most 5 and give 1.
    if (life == INFINITE) return 4;
    if (life == 0) return 0;
    if (life <= MAX_WICKER_LIFE) return 1;
    if (life <= MAX_CLAY_LIFE) return 2;
    // Gold needs more than half of the maximum, in whole numbers: with maxLife 40, a life of 20
    // gives 3 and 21 gives 4. A life of 15 or less has already returned, so a full shield of 12
    // out of 12 still gives 2.
    return life > maxLife / 2 ? 4 : 3;
}

// Works for any content type that has InitContent and Open. It also undoes the input lock that
// StartLevelUp set.
template <class Content>
void OpenChoice(Content& choice) {
    LevelRenderer::Instance->SetInteractionPermitted(true);
    choice.InitContent();
    choice.Open();
}

}  // namespace

VessaRenderer::VessaRenderer()
    : animator(&Require<Animator>(node)),
      petrifyEffectContainer(node.Require("petrifyEffect")),
      _container(node.Require("container")),
      _shieldImage(Require<SpriteRenderer>(node, "shield")),
      _shieldValueText(Require<Text>(node, "shieldValue")),
      _hourglassObject(node.Require("hourglass")),
      _hourglassIcon(Require<SpriteRenderer>(node, "hourglassIcon")),
      _hourglassValueBackground(node.Require("hourglassBadge")),
      _hourglassValueText(Require<Text>(node, "hourglassValue")),
      _friends(node.Require("friends")),
      _tolvarStoneIndicators(node.Require("stones")),
      _silencedRenderer(Require<Animator>(node, "silenced")),
      _wordAnimation(node.Require("words").Add<WordAnimation>(SPEECH)) {
    // UpdateFriends requires an InGameFriend on a place before it can show a companion there, so
    // the components are added up front.
    for (Node* place : _friends.Children()) place->Add<InGameFriend>();
    // Time may run out while she cheers, and her reward then has to wait for a revival.
    const auto onCheerEnd = [this](const std::string& event, void (VessaRenderer::*reward)()) {
        // Both lambdas copy the member pointer, because they run long after the call to onCheerEnd
        // has returned.
        animator->On(event,
                     [this, reward] { Turns().WhenTurnGoesOn([this, reward] { (this->*reward)(); }); });
    };
    onCheerEnd("OnLevelUpCoinAnimFinished", &VessaRenderer::OnLevelUpCoinAnimFinished);
    onCheerEnd("OnLevelUpSkillAnimFinished", &VessaRenderer::OnLevelUpSkillAnimFinished);
    onCheerEnd("OnLevelUpPowerAnimFinished", &VessaRenderer::OnLevelUpPowerAnimFinished);
    // The event's text names the template, so a clip can choose its effect without a change here.
    animator->On("Effect", [this](const std::string& effect) { Templates::Instantiate(effect, _container); });
}

void VessaRenderer::Init() {
    const Run& run = CurrentRun();
    UpdateShield(run.shield, run.shieldLife, true);
    // The 1 keeps the hourglass visible while a time card is active, even if the count is 0;
    // UpdateHourglass then shows the infinite sprite and hides the badge.
    UpdateHourglass(run.timeCardActive ? 1 : run.HourglassCount(), run.timeCardActive);
    UpdateFriends();
    UpdateTolvarStoneIndicators();
    // Rebinding comes before SetPetrified, so that the flag is written to the freshly bound
    // animator.
    animator->Rebind();
    SetPetrified(false);
    UpdateSilencedRenderer();
}

// Her animators forget their parameters whenever she is hidden.
void VessaRenderer::OnEnable() {
    // She can be enabled before there is a game, run or profile. The tests stop at the first one
    // missing, so CurrentRun is not called too early, and the two flags below are then simply
    // false.
    const bool inRun = Game::Instance && Game::Instance->run && Game::Instance->profile;
    animator->SetBool("Survive", inRun && CurrentRun().currentHealth <= 0);
    animator->SetBool("TolvarFinal", false);
    if (!inRun) return;
    // Whatever the flag holds by now, setting it again brings the figure's material in line with
    // it.
    SetPetrified(animator->GetBool("Petrified"));
    UpdateFriends();
    UpdateSilencedRenderer();
}

void VessaRenderer::UpdateShield(int turnCount, int life, bool allowRemoveShieldGraphic) {
    const bool mirror = CurrentRun().Mirror() > 0;
    // With allowRemoveShieldGraphic false, a shield with no turns left stays on screen; at life 0
    // it shows the sprite for strength 0.
    _shieldImage.node.SetActive(turnCount > 0 || mirror || !allowRemoveShieldGraphic);
    _shieldValueText.node.SetActive(!mirror);
    // A mirror takes precedence over a shield. The hidden text may keep an old number, which the
    // next call without a mirror overwrites.
    if (mirror) {
        _shieldImage.sprite = Assets::Get<Sprite>("vessa_mirror");
        return;
    }
    _shieldImage.sprite =
        Assets::Get<Sprite>(fmt::format("vessa_shield_{}", ShieldStrength(life, CurrentRun().shieldMaxLife)));
    _shieldValueText.text = std::to_string(turnCount);
}

void VessaRenderer::UpdateHourglass(int value, bool tween) {
    // The sprite and the badge follow the run's flag and not the arguments, so timeCardActive must
    // be up to date before TimeCardPlayed or TimeCardInactive is called.
    const bool endless = CurrentRun().timeCardActive;
    _hourglassValueBackground.SetActive(!endless);
    _hourglassValueText.text = std::to_string(value);
    _hourglassIcon.sprite = Assets::Get<Sprite>(endless ? "vessa_hourglass_infinite" : "vessa_hourglass");

    // A shrink that is still under way must not hide an hourglass that has just been won.
    _hourglassTween.Kill();
    // A killed turn can leave the icon at an angle, so it is set upright again.
    _hourglassIcon.node.rotation = 0;
    // An earlier shrink leaves the object at scale 0, where activating it alone would show
    // nothing.
    if (value > 0) _hourglassObject.Scaled(1).SetActive(true);
    if (!tween) {
        if (value <= 0) _hourglassObject.SetActive(false);
        return;
    }
    // The icon starts upside down at 180 degrees and turns back to 0.
    _hourglassTween = Tweens::Sequence(*this).Append(
        Tweens::Rotate(_hourglassIcon.node, 0, HOURGLASS_TWEEN_DURATION).From(180));
    // At 0 or below, the shrink follows the turn, so the object disappears after 0.35 + 0.35 = 0.7
    // s.
    if (value > 0) return;
    _hourglassTween.Append(Tweens::Scale(_hourglassObject, 0, HOURGLASS_TWEEN_DURATION))
        .AppendCallback([this] { _hourglassObject.SetActive(false); });
}

void VessaRenderer::TimeCardPlayed() {
    UpdateHourglass(1, true);
}

void VessaRenderer::TimeCardInactive() {
    // Without a tween, a count of 0 hides the hourglass at once.
    UpdateHourglass(CurrentRun().HourglassCount(), false);
}

void VessaRenderer::UpdateTolvarStoneIndicators() {
    for (int i = 0; i < _tolvarStoneIndicators.ChildCount(); ++i) {
        // A count of 3 shows the children 0, 1 and 2. A count above the number of children shows
        // them all, as the loop ends with the children.
        _tolvarStoneIndicators.Child(i).SetActive(i < Game::Instance->profile->currentTolvarStoneCount);
    }
}

void VessaRenderer::UpdateSilencedRenderer() {
    _silencedRenderer.node.SetActive(CurrentRun().Silenced() > 0);
    // The number is set after the node is activated, because a value given to a hidden animator
    // would be forgotten.
    _silencedRenderer.SetInteger("Stun", CurrentRun().Silenced());
}

void VessaRenderer::UpdateFriends() {
    const std::vector<std::string>& names = Game::Instance->profile->ActiveFriends();
    for (std::size_t i = 0; Node * place : _friends.Children()) {
        // Names fill the places in order. Leftover places are hidden, and names beyond the last
        // place are not shown.
        if (i < names.size()) {
            Require<InGameFriend>(*place).Show(
                Assets::Get<Sprite>(AssetBundleSystem::GetFriendPath(names[i])));
        } else {
            place->SetActive(false);
        }
        ++i;
    }
}

// Flag and material change together here, so callers should not set the parameter alone. The
// materials belong to the board renderer, which must exist by then, also when OnEnable calls this
// during a run.
void VessaRenderer::SetPetrified(bool petrified) {
    const BoardRenderer& board = *LevelRenderer::Instance->boardRenderer;
    animator->SetBool("Petrified", petrified);
    Utility::SetMaterialOnEverySprite(
        _container.Require("figure"),
        petrified ? *board.petrifiedMonsterMaterial : *board.defaultMonsterMaterial, true);
}

void VessaRenderer::SetMouseOver(bool over) {
    // Killing the old tween keeps two of them from pulling at the same scale when the pointer
    // enters and leaves quickly.
    _hoverTween.Kill();
    _hoverTween = Tweens::Scale(_container, over ? OVER_SCALE : 1, SCALE_TWEEN_DURATION);
}

void VessaRenderer::StartWordAnimation() {
    _wordAnimation.StartAnimation(Localization::Translate("Card_words_text"));
}

void VessaRenderer::PunchVessa(float hitStrength) {
    const float share = (hitStrength - MIN_DAMAGE_TAKEN_FOR_PUNCH) /
                        (MAX_DAMAGE_TAKEN_FOR_PUNCH - MIN_DAMAGE_TAKEN_FOR_PUNCH);
    // Damage of 1 or less gives 0.1 and 15 or more gives 0.45. Damage of 8 gives a share of 7 / 14
    // = 0.5, so a distance of 0.275 and a camera shake of about 0.069.
    const float distance = Lerp(MIN_PUNCH_DISTANCE, MAX_PUNCH_DISTANCE, std::clamp(share, 0.0f, 1.0f));
    constexpr float HALF = BoardRenderer::PUNCH_MONSTER_DURATION / 2;
    // A second blow may interrupt the first recoil. The closing move aims at 0 and not back by the
    // distance, so she still ends at her resting place.
    _punchTween.Kill();
    _punchTween =
        Tweens::Sequence(*this)
            .Append(Tweens::Move(_container, -distance * BoardRenderer::GetPunchMonsterDirection(), HALF)
                        .Eased(Ease::outCirc))
            .Append(Tweens::Move(_container, Vec2(0), HALF).Eased(Ease::inOutSine));
    LevelRenderer::Instance->mainCamera->Shake(distance * SHAKE_PER_PUNCH_DISTANCE);
}

void VessaRenderer::ShieldBlock(float hitStrength) {
    Game::Instance->StartOnFloor(InvokeShieldBlockAnimWithDelay(hitStrength, Effects::MONSTER_ATTACK_TIMING));
}

Routine VessaRenderer::InvokeShieldBlockAnimWithDelay(float hitStrength, float delay) {
    co_await Seconds(delay);
    ShieldBlockAnim(hitStrength);
}

void VessaRenderer::ShieldBlockAnim(float hitStrength) {
    const Game& game = *Game::Instance;
    // The run may have ended during the delay, and then the blow is dropped without movement or
    // sound.
    if (!game.run) return;
    PunchVessa(hitStrength);
    Templates::Instantiate("vessa_block", _container);
    game.audioController->PlaySFX(game.playerController->IsMirrorReflecting() ? "shield_hit_mirror"
                                                                              : "shield_hit");
}

void VessaRenderer::StartLevelUpCoinAnim() {
    StartLevelUp("levelupCoin", "LevelUpCoin");
}

void VessaRenderer::StartLevelUpSkillAnim() {
    StartLevelUp("levelupSkill", "LevelUpSkill");
}

void VessaRenderer::StartLevelUpPowerAnim() {
    StartLevelUp("levelupPower", "LevelUpPower");
}

void VessaRenderer::StartLevelUp(const std::string& sound, std::string trigger) {
    // The lock holds until the matching Finished method runs, so a clip for these triggers must
    // send its end event.
    LevelRenderer::Instance->SetInteractionPermitted(false);
    PlaySFX(sound);
    Game::Instance->StartOnFloor(SetAnimatorTriggerWhenActive(std::move(trigger)));
}

// The trigger is taken by value because the routine can suspend, and a reference could outlive the
// caller's string.
Routine VessaRenderer::SetAnimatorTriggerWhenActive(std::string trigger) {
    // A trigger set while she is hidden would be lost, and with it the end event that opens the
    // input.
    co_await Until([this] { return animator->IsActive(); });
    animator->SetTrigger(trigger);
}

void VessaRenderer::OnLevelUpCoinAnimFinished() {
    LevelRenderer::Instance->SetInteractionPermitted(true);
    GameUtil::OpenChest(ChestType::red, 1,
                        {.playSound = false, .behaviourOnClose = BehaviourOnClose::coinLevelUp});
}

void VessaRenderer::OnLevelUpSkillAnimFinished() {
    OpenChoice(*LevelRenderer::Instance->popupRenderer->FindContent<UI::SkillLevelUpPopupContent>());
}

void VessaRenderer::OnLevelUpPowerAnimFinished() {
    OpenChoice(*LevelRenderer::Instance->powerGainPopupContent);
}

}  // namespace Vessa::Renderer
