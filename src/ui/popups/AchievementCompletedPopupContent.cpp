/*
 * Shows a met challenge and the companion it belongs to. SetData must come before Open, as the
 * image path reads the companion that its fill stores. Closing the popup has the turn controller
 * manage the board.
 */
#include "ui/popups/AchievementCompletedPopupContent.h"

#include "flow/Game.h"
#include "foundation/AssetBundleSystem.h"
#include "turn/TurnController.h"
#include "ui/Descriptions.h"

namespace Vessa::UI {

AchievementCompletedPopupContent::AchievementCompletedPopupContent()
    : AbstractPopupContent("achievementCompleted", {720, 420}),
      achievementDescriptionText(AddText(node, "challenge", {.box = {440, 90}, .size = 24, .bold = true})),
      companionText(AddText(AddPanel(node, "companion", {600, 84}, PanelStyle::lightInset).At(0, -54), "text",
                            {.box = {570, 72}})),
      confirmButton(AddConfirmButton()) {
    achievementDescriptionText.node.At(0, 102);
    for (const float x : {-262.0f, 262.0f}) AddIcon(node, "ui_laurel", 72).node.At(x, 102);
    AddLabel(node, "Window_Description_achievementCompleted", {.box = {600, 48}, .color = Theme::FADED_UMBER})
        .node.At(0, 16);
}

void AchievementCompletedPopupContent::SetData(const Core::Friend& companion) {
    // The fill may run after this call returns, and the pointer is kept afterwards, so the
    // companion must outlive both the wait and the showing.
    Prepare([this, &companion] {
        _friend = &companion;
        achievementDescriptionText.text = companion.achievement.GetDescription();
        companionText.text = Core::GameUtil::GetFriendDescription(companion);
    });
}

std::string AchievementCompletedPopupContent::GetImagePath(int) const {
    return AssetBundleSystem::GetFriendPath(_friend->name);
}

void AchievementCompletedPopupContent::OnPopupClose() {
    Core::Game::Instance->turnController->ManageBoardAfterPickup();
}

}  // namespace Vessa::UI
