/*
 * Slides the HUD groups between height 0 and a closed height, 90 for the top and -230 for the
 * bottom. Both setters keep a flag and do nothing when it already has the wanted value, so a
 * repeated call does not restart a slide.
 */
#include "ui/hud/UIManager.h"

#include "flow/Game.h"
#include "ui/hud/PlusButton.h"

namespace Vessa::UI {
namespace {

constexpr float TOP_TRANSITION_DURATION = 0.25f;
constexpr float BOTTOM_TRANSITION_DURATION = 0.4f;
constexpr float TOP_CLOSED_Y = 90;
constexpr float BOTTOM_CLOSED_Y = -230;

void Slide(Node& group, float y, bool transition, float duration) {
    // Ends a slide still under way, which would otherwise go on moving the group against the new
    // one.
    Tweens::KillAll(group);
    if (transition) {
        Tweens::MoveY(group, y, duration);
    } else {
        group.position.y = y;
    }
}

}  // namespace

UIManager::UIManager()
    : bottomLeftHUD(node.AddChild("bottomLeftHUD").Stretched()),
      handHUD(node.AddChild("handHUD").Stretched()),
      topLeftHUD(node.AddChild("topLeftHUD").Stretched()) {}

void UIManager::SetTopUIOpen(bool open, bool transition) {
    const Core::Run* run = Core::Game::Instance->run.get();
    // Only opening is barred in a tutorial; closing still works.
    if (open == _topUIOpen || (open && run && run->tutorialActive)) return;
    _topUIOpen = open;
    Slide(topLeftHUD, open ? 0 : TOP_CLOSED_Y, transition, TOP_TRANSITION_DURATION);
    // The menu cannot be opened on its way out.
    topLeftHUD.hittable = open;
    if (!open) plusButton->SetOpen(false);
}

float UIManager::SetBottomUIOpen(bool open, bool transition) {
    // Gives 0 even if an earlier slide is still running.
    if (open == _bottomUIOpen) return 0;
    _bottomUIOpen = open;
    for (Node* group : {&bottomLeftHUD, &handHUD}) {
        Slide(*group, open ? 0 : BOTTOM_CLOSED_Y, transition, BOTTOM_TRANSITION_DURATION);
    }
    return transition ? BOTTOM_TRANSITION_DURATION : 0;
}

}  // namespace Vessa::UI
