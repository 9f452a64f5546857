#include "ui/popups/AchievementCompletedPopupContent.h"

#include "flow/Game.h"
#include "foundation/AssetBundleSystem.h"
#include "turn/TurnController.h"

namespace Vessa::UI {

AchievementCompletedPopupContent::AchievementCompletedPopupContent()
    : AbstractPopupContent("achievementCompleted", {700, 360}),
      achievementDescriptionText(AddText(node, "challenge", {.box = {440, 90}, .size = 24, .bold = true})),
      confirmButton(AddConfirmButton()) {
    achievementDescriptionText.node.At(0, 66);
    for (const float x : {-262.0f, 262.0f}) AddIcon(node, "ui_laurel", 72).node.At(x, 66);
    AddLabel(node, "Window_Description_achievementCompleted", {.box = {580, 70}, .color = Theme::FADED_UMBER}).node.At(0, -26);
}

void AchievementCompletedPopupContent::SetData(const Core::Friend& companion) {
    Prepare([this, &companion] {
        _friend = &companion;
        achievementDescriptionText.text = companion.achievement.GetDescription();
    });
}

std::string AchievementCompletedPopupContent::GetImagePath(int) const {
    return AssetBundleSystem::GetFriendPath(_friend->name);
}

void AchievementCompletedPopupContent::OnPopupClose() {
    Core::Game& game = *Core::Game::Instance;
    game.StartOnFloor(game.turnController->ManageBoard(Core::AFTER_PICKUP));
}

}  // namespace Vessa::UI
