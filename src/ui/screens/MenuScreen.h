#pragma once

#include <string>

#include "ui/Widgets.h"

namespace Vessa::UI {

class InputScreenData;
class ManualNavigationItem;

/// The base of the pages that fill the screen: a backdrop, a heading and, at the top left, the way back.
class MenuScreen : public Component {
public:
    /// The height of the heading, and of what stands in the corners beside it.
    static constexpr float HEADER_Y = 310;

    InputScreenData& inputScreenData;
    Heading heading;
    Button& backButton;
    ManualNavigationItem& closeButton;
    /// Raised after `Hide`.
    Event<> onHidden;

    void Show() { node.SetActive(true); }
    void Hide();
    virtual void CloseButtonClicked() { Hide(); }

protected:
    explicit MenuScreen(std::string headingKey);

    /// A plate in the top right corner, with a picture at its left end.
    Node& AddCornerPlate(std::string name, std::string_view icon);
    /// The number on such a plate.
    static Text& AddPlateText(Node& plate);
    /// The large button at the bottom that leads on.
    Button& AddMainButton(std::string key, Action onClick);
};

}  // namespace Vessa::UI
