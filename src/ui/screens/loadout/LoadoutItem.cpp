/*
 * Builds the parts that loadout items share and plays the effects of switching one on. A derived
 * item decides its look in UpdateLook and leaves material, pulse and tick to UpdateBackground.
 * ToggleSelected flips the flag and redraws, but the profile is left to the screen. A navigation
 * press becomes either a click on the item or the screen's confirmation.
 */
#include "ui/screens/loadout/LoadoutItem.h"

#include "ui/screens/loadout/LoadoutScreen.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 PUNCH_SCALE{0.25f};
constexpr float PARTICLES_DURATION = 0.8f;
constexpr Material UNSELECTED_BACKGROUND{.tint = Color::Hex(0xE4D6C4)};
constexpr Material CHOSEN_BACKGROUND{.flash = WHITE.WithAlpha(0.25f)};

}  // namespace

LoadoutItem::LoadoutItem(LoadoutScreen& screen, float size, float iconSize)
    : _body(node.Sized(size, size).AddChild("body")),
      _background(_body.AddChild("background").Sized(size, size).Add<Image>()),
      _chosenMark(AddIcon(_body, "menu_wreath", size * 1.32f).node.Hidden()),
      _icon(AddAsyncImage(_body, "icon", Vec2(iconSize))),
      _control(node.Add<Control>()),
      _screen(screen),
      _backgroundAnimator(_background.node.Add<Animator>("menuPulse")),
      _tick(AddIcon(_body, "menu_chosen", 34).node.At(Vec2(-0.36f, 0.36f) * size)),
      _particles(node.AddChild("sparks").Hidden()),
      _gamepadSelection(AddFocusOutline(node)) {
    _particles.Add<Particles>("loadoutSparks");
}

void LoadoutItem::UpdateBackground(std::string_view picture, bool pulsing) {
    _background.sprite = Assets::Get<Sprite>(picture);
    // The chosen material shows only on an item that is neither locked nor selected.
    _background.material = _locked || _selected ? Material{}
                           : _chosen            ? CHOSEN_BACKGROUND
                                                : UNSELECTED_BACKGROUND;
    _backgroundAnimator.SetBool("play", pulsing);
    _tick.SetActive(_selected);
}

Tween LoadoutItem::ScaleTo(Node& target, float scale, float duration) {
    // The newest scaling wins; an earlier one, such as a pop-in, would otherwise go on changing
    // the same node.
    Tweens::KillAll(target);
    return Tweens::Scale(target, scale, duration);
}

void LoadoutItem::ToggleSelected() {
    _selected = !_selected;
    UpdateLook();
    if (!_selected) return;
    _particles.SetActive(true);
    _particles.Get<Particles>()->Play();
    // If an item goes on, off and on again within 0.8 seconds, the first timer would otherwise cut
    // the second burst short.
    _particlesTimer.Cancel();
    _particlesTimer = CallAfter(PARTICLES_DURATION, [this] { _particles.SetActive(false); });
    // Ends the last punch first, so that the new one does not build on a half-scaled body.
    _punch.Complete();
    _punch = Tweens::PunchScale(_body, PUNCH_SCALE, SELECT_TWEEN_DURATION);
    PlaySound("power_select");
}

void LoadoutItem::OnNavigationItemPressed(bool confirmButton) {
    if (_locked) return;
    // While the button is up, the confirm press answers it and the other press counts as a click
    // on this item. Without the button, only the confirm press does anything.
    const bool asking = _screen.confirmButton.node.ActiveSelf();
    if (asking && confirmButton) {
        _screen.ConfirmButtonClicked();
    } else if (asking || confirmButton) {
        OnPointerClick({});
    }
}

}  // namespace Vessa::UI
