#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "ui/screens/MenuScreen.h"

namespace Vessa::UI {

class LoadoutItem;

/// What the screens for memories and companions share: a click on an item brings up a small button
/// beside it, which switches the item on or off, and two lines underneath explain things.
class LoadoutScreen : public MenuScreen {
public:
    /// The panel that the items stand on.
    Node& board;
    Button& confirmButton;
    /// Shown in place of the two lines while they are hidden.
    Text& hintText;
    Node& infoTextsContainer;
    Text& infoTextLine1;
    Text& infoTextLine2;
    /// Small print under the two lines.
    Text& noteText;
    /// The item that the confirm button is for.
    LoadoutItem* clickedItem = nullptr;

    /// Does nothing while no item is chosen.
    void ConfirmButtonClicked();
    void OnPointerHoverConfirmButton(bool hover);
    void ShowInfoText(std::string line1, std::optional<std::string> line2 = std::nullopt);
    /// Says what can be done with the thing that the two lines describe, until they next change.
    void AddNote(std::string_view key);
    void HideInfoText();

    /// Forgets a choice that was left open: it may be another profile's.
    void OnEnable() override;

protected:
    struct Keys {
        std::string heading;
        /// What the confirm button will do.
        std::string switchOn;
        std::string switchOff;
    };

    explicit LoadoutScreen(Keys keys);

    /// Switches the item, in the profile and on the screen.
    virtual void Confirm(LoadoutItem& item) = 0;
    /// Chooses the item and pops the confirm button up at an offset from it.
    void Choose(LoadoutItem& item, Vec2 buttonOffset);
    void ForgetChoice();
    /// Lets a node grow to its full size after a delay.
    static void PopIn(Node& target, Vec2 fromScale, float delay);

private:
    Keys _keys;
};

}  // namespace Vessa::UI
