#pragma once

#include <string>

namespace Vessa::Core {

enum class ChestType { regular, red, bone, anvil, anvilMagic };

/// The level-up that closing a chest completes.
enum class BehaviourOnClose { none, coinLevelUp, skillLevelUp };

struct ChestOpening {
    bool playSound = true;
    BehaviourOnClose behaviourOnClose = BehaviourOnClose::none;
    bool refresh = true;  ///< Shows the button that draws a new offer.
};

/// What chests offer. A chest's life is the number of packs the player picks from it.
namespace GameUtil {

inline constexpr const char* OPEN_REGULAR_CHEST_POPUP_NAME = "openChest";
inline constexpr const char* OPEN_RED_CHEST_POPUP_NAME = "openChestRed";
inline constexpr const char* OPEN_BONE_CHEST_POPUP_NAME = "openChestBone";

int GetOpenChestChoiceCount(ChestType chestType, int chestLife);
int GetSkillLevelUpChestLife();
std::string GetOpenChestPopupName(ChestType chestType);
void OpenChest(ChestType chestType, int chestLife, ChestOpening opening = {});

}  // namespace GameUtil
}  // namespace Vessa::Core
