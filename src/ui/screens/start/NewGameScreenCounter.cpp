/*
 * Shows a number on a round badge, with rays while the number is above zero. SetCount stores the
 * number, and UpdateUI redraws from it.
 */
#include "ui/screens/start/NewGameScreenCounter.h"

#include "ui/Widgets.h"

namespace Vessa::UI {

NewGameScreenCounter::NewGameScreenCounter()
    : anim(AddIcon(node, "fx_rays", 120, Theme::OCHRE).node),
      backgroundImage(AddIcon(node, "ui_button_round_primary", 56)),
      text(AddText(node, "count", {.box = {44, 40}, .size = Theme::FontSize::HEADING, .bold = true})),
      _backgroundAnimator(backgroundImage.node.Add<Animator>("menuPulse")) {
    anim.Add<Animator>("menuRays");
}

void NewGameScreenCounter::SetCount(int count) {
    // Stored before the redraw, which may activate the node, because OnEnable reads the count.
    _count = count;
    UpdateUI();
}

void NewGameScreenCounter::UpdateUI() {
    const bool positive = _count > 0;
    text.text = std::to_string(_count);
    backgroundImage.sprite = Assets::Get<Sprite>(positive ? "ui_button_round_primary" : "ui_button_round");
    // At 0 or below the badge hides, unless activeIfZero keeps it, with the plain sprite and no
    // rays.
    node.SetActive(positive || activeIfZero);
    anim.SetActive(positive);
}

}  // namespace Vessa::UI
