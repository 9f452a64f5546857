/*
 * Sets how many choices a chest offers and opens the popup that shows them. A chest's type picks
 * the popup and, for red ones, the base count, while its life matters to the count only at 1.
 */
#include "core/rules/Chests.h"

#include "core/InPlay.h"
#include "render/LevelRenderer.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::Core::GameUtil {
namespace {

constexpr int RED_CHEST_PACKS_COUNT = 3;
constexpr int LEVEL_UP_CHEST_LIFE = 2;

}  // namespace

// The red count replaces either base, and companions and memories add to whatever base was picked.
// A red chest with the companion and both memories offers 3 + 1 + 1 + 1 = 6.
int GetOpenChestChoiceCount(ChestType chestType, int chestLife) {
    int count = chestLife == 1 ? Tuning().DAMAGED_CHEST_PACKS_COUNT : Tuning().CHEST_PACKS_COUNT;
    if (chestType == ChestType::red) count = RED_CHEST_PACKS_COUNT;
    if (HasFriend("choiceChest")) ++count;
    if (HasMemory("one_more_pack")) ++count;
    if (HasMemory("one_more_pack_2")) ++count;
    return count;
}

int GetSkillLevelUpChestLife() {
    return LEVEL_UP_CHEST_LIFE + (HasMemory("chest_in_upgrade") ? 1 : 0);
}

std::string GetOpenChestPopupName(ChestType chestType) {
    switch (chestType) {
        case ChestType::red: return OPEN_RED_CHEST_POPUP_NAME;
        case ChestType::bone: return OPEN_BONE_CHEST_POPUP_NAME;
        // Both anvil types land here too.
        default: return OPEN_REGULAR_CHEST_POPUP_NAME;
    }
}

void OpenChest(ChestType chestType, int chestLife, ChestOpening opening) {
    if (opening.playSound) PlaySFX("chest_open");
    UI::OpenChestPopupContent& popup = *Views().popupRenderer->openChestPopupContent;
    popup.SetData(chestType, chestLife, opening.behaviourOnClose, opening.refresh);
    popup.Open(GetOpenChestPopupName(chestType));
}

}  // namespace Vessa::Core::GameUtil
