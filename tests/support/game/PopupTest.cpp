/*
 * Reaches a side menu entry with two real clicks, stepping 0.4 seconds before each one.
 */
#include "support/game/PopupTest.h"

#include "ui/hud/PlusButton.h"
#include "ui/hud/UIManager.h"

namespace Vessa::Testing {

void PopupTest::ClickMenu(const std::string& entry) {
    UI::PlusButton& menu = *Views().uiManager->plusButton;
    StepFor(0.4f);
    Click(menu.button.node);
    StepFor(0.4f);
    Click(menu.node.Require(entry));
}

}  // namespace Vessa::Testing
