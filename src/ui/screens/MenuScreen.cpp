/*
 * Puts together the frame that full-screen menu pages share and lets derived pages add to it. The
 * constructor lays down backdrop, heading and back button and enters the button in the page's
 * navigation record. `AddMainButton` later appends to the same record and leaves the back button
 * first in focus. Closing goes through the virtual `CloseButtonClicked`, which by default hides
 * the page.
 */
#include "ui/screens/MenuScreen.h"

#include "engine/animation/Animator.h"
#include "ui/controls/InputScreenData.h"
#include "ui/controls/SimpleManualNavigationItem.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 CORNER_SIZE{170, 52};
constexpr float CORNER_X = 520;
constexpr float CORNER_Y = MenuScreen::HEADER_Y + 5;

Heading AddPage(Node& page, std::string headingKey) {
    AddPicture(page, "menu_backdrop", SCREEN_SIZE).raycastTarget = true;
    const Heading heading = AddHeading(page, std::move(headingKey), 560);
    heading.node.At(0, MenuScreen::HEADER_Y);
    return heading;
}

}  // namespace

// The members are initialised in the order the header declares them: backdrop and heading come
// before the back button, and `closeButton` needs `backButton` to exist.
MenuScreen::MenuScreen(std::string headingKey)
    : inputScreenData(node.Add<InputScreenData>()),
      heading(AddPage(node, std::move(headingKey))),
      backButton(AddButton(node, "Menu_back", [this] { CloseButtonClicked(); },
                           {.style = ButtonStyle::dark, .size = CORNER_SIZE, .icon = "ui_back"})),
      closeButton(SimpleManualNavigationItem::AddTo(backButton)) {
    backButton.node.At(-CORNER_X, CORNER_Y);
    inputScreenData.firstSelectedButton = backButton;
    inputScreenData.buttons.emplace_back(backButton);
    node.Add<Animator>("menuScreen");
}

// The node is switched off first, so listeners of `onHidden` find the page already inactive.
void MenuScreen::Hide() {
    node.SetActive(false);
    onHidden();
}

Node& MenuScreen::AddCornerPlate(std::string name, std::string_view icon) {
    Node& plate = AddPanel(node, std::move(name), CORNER_SIZE, PanelStyle::pill).At(CORNER_X, CORNER_Y);
    AddIcon(plate, icon, 58).node.At(-56, 1);
    return plate;
}

Text& MenuScreen::AddPlateText(Node& plate) {
    Text& text =
        AddText(plate, "value",
                {.box = {100, 40}, .size = Theme::FontSize::HEADING, .color = Theme::IVORY, .bold = true});
    text.node.At(22, 0);
    return text;
}

Button& MenuScreen::AddMainButton(std::string key, Action onClick) {
    Button& button = AddButton(node, std::move(key), std::move(onClick), {.size = {320, 64}});
    button.node.At(0, -292);
    inputScreenData.buttons.emplace_back(button);
    return button;
}

}  // namespace Vessa::UI
