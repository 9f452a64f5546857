/*
 * Puts a glow and a heart under the node, and hides the node when the animation ends, ready for
 * another activation.
 */
#include "ui/cards/SwordRegenerationFX.h"

#include "engine/animation/Animator.h"
#include "ui/Widgets.h"

namespace Vessa::UI {

SwordRegenerationFX::SwordRegenerationFX() {
    AddPicture(node, "ui_glow", {190, 240}, Theme::PALE_VERDIGRIS).node.name = "glow";
    AddIcon(node, "ui_heart", 56).node.name = "heart";
    node.Add<Animator>("swordRegeneration").On("OnAnimationEnd", Action([this] { OnAnimationEnd(); }));
}

}  // namespace Vessa::UI
