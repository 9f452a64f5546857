/*
 * Links a row in one pass by remembering the item before; the row's outer ends and every upItem
 * stay untouched.
 */
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

void LinkRow(const NavigationRow& row, ManualNavigationItem* below) {
    ManualNavigationItem* previous = nullptr;
    for (ManualNavigationItem* item : row) {
        item->downItem = below;
        if (previous) {
            previous->rightItem = item;
            item->leftItem = previous;
        }
        previous = item;
    }
}

}  // namespace Vessa::UI
