#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "ui/Widgets.h"
#include "ui/controls/SimpleManualNavigationItem.h"
#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

class DemoEndPopupContent;
class OpenChestPopupContent;
class TolvarHelpPopupContent;

/// The one frame in which every popup is shown, one at a time.
class PopupRenderer : public Component {
public:
    PopupRenderer();

    Image& backgroundImage;
    AsyncImage& icon;
    Heading title;
    Button& closeButtonButton;
    /// The picture on the close control.
    Image& closeButton;
    SimpleManualNavigationItem& closeNavigationItem;

    OpenChestPopupContent* openChestPopupContent = nullptr;
    TolvarHelpPopupContent* tolvarHelpPopupContent = nullptr;
    DemoEndPopupContent* demoEndPopupContent = nullptr;
    /// The content shown now, or shown last.
    AbstractPopupContent* content = nullptr;

    template <class Content, class... Args>
    Content& AddContent(Args&&... args) {
        auto& added = _contentRoot.AddChild("content").Hidden().Add<Content>(std::forward<Args>(args)...);
        _contents.push_back(&added);
        return added;
    }
    /// Null when no such content was added.
    template <class Content>
    Content* FindContent() const {
        return _contentRoot.GetInChildren<Content>(true);
    }
    /// Opens the content whose own record has that name.
    void OpenContent(std::string_view popupDataName);

    /// Dresses the frame. Popups are opened through `AbstractPopupContent::Open`, which calls these two.
    void SetData(const Core::Popup& popup, AbstractPopupContent& shown);
    void Open();
    /// Hides the frame, then lets the content apply its effects. Nothing while it is closed.
    void Close();
    /// Hides the frame without those effects, for a popup whose floor is gone.
    void Discard();
    bool IsOpen() const { return node.ActiveSelf(); }
    /// Wraps the answer to something slow, such as a video, so that it is dropped if the popup that is
    /// open now has closed by then.
    Action WhileStillOpen(Action action);

    std::string IconPath(int image) const { return content->GetImagePath(image); }
    static bool HasOkAnswer(const Core::Popup& popup);
    /// Links a row of items to each other and to the close control; nothing for an empty row.
    void LinkToCloseControl(const NavigationRow& row);

private:
    void UpdateBackgroundSprites(const Core::Popup& popup);
    void SetContentActive();

    Node& _contentRoot;
    std::vector<AbstractPopupContent*> _contents;
    Tween _opening;
    int _closings = 0;
};

}  // namespace Vessa::UI
