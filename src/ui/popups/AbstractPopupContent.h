#pragma once

#include <string>

#include "content/Popup.h"
#include "ui/Widgets.h"

namespace Vessa::UI {

class InputScreenData;
class PopupRenderer;

/// What stands inside the popup frame. A popup is a subclass that builds its widgets on `node`:
///
///     AboutPopupContent::AboutPopupContent() : AbstractPopupContent("about", {640, 400}) {
///         AddLabel(node, "About_text", {.box = {520, 200}}).node.At(0, 20);
///         AddConfirmButton();
///     }
///
/// Register it with `PopupRenderer::AddContent`, and give it a `Popup` record of its name and the title
/// text "Window_Title_" + name. `OnEnable` runs each time it appears. Keep 56 pixels clear of the top
/// edge and 40 of the others.
class AbstractPopupContent : public Component {
public:
    struct Buttons {
        Button& decline;
        Button& accept;
    };

    std::string popupDataName;
    InputScreenData& inputScreenData;
    /// False hides the frame's close control, so that only the content's own buttons end it.
    bool dismissible = true;

    /// Shows it under the named record, or under its own. While another popup is open it waits.
    void Open(const std::string& recordName = {});
    const Core::Popup* GetPopup(const std::string& recordName = {}) const;

    /// Runs once for each showing, after the frame is hidden; it may open another popup.
    virtual void OnPopupClose() {}
    virtual std::string GetImagePath(int image) const;
    virtual std::string GetTitleKey(const Core::Popup& popup) const;

protected:
    /// `size` is that of the frame around it, and of `node`.
    AbstractPopupContent(std::string recordName, Vec2 size);

    static PopupRenderer& Frame();
    /// A button at the bottom that closes the popup.
    Button& AddConfirmButton(std::string key = "Answer_ok");
    struct Choice {
        std::string key;
        Action action;
        ButtonStyle style = ButtonStyle::secondary;
    };
    /// Two buttons side by side at the bottom.
    Buttons AddChoiceButtons(Choice decline, Choice accept);
    /// A paragraph that fills the frame above the buttons; with an empty key, code fills it in.
    Text& AddMessage(std::string key = {});
    /// Fills the content for its next `Open`: now if the frame is free, else when its turn comes.
    void Prepare(Action fill);

private:
    Routine ShowWhenFree(Core::Popup popup, Action fill);

    Action _pendingFill;
};

}  // namespace Vessa::UI
