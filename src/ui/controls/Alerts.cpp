/*
 * Builds five hidden message boxes and shows them through Show, which closes the current box
 * before it opens the next. Boxes of the waiting kind have a spinner and no button, so the program
 * itself must call Hide to close them.
 */
#include "ui/controls/Alerts.h"

#include "engine/animation/Animator.h"
#include "ui/Widgets.h"

namespace Vessa {

Alerts::Alerts()
    : uiPleaseWait(AddBox("Alert_pleaseWait", Kind::wait)),
      uiNoConnection(AddBox("Alert_noConnection", Kind::acknowledge)),
      uiCloudSaveFound(AddBox("Alert_cloudSaveFound", Kind::acknowledge)),
      uiGenericFailed(AddBox("Alert_failed", Kind::acknowledge)),
      uiLoading(AddBox("Alert_loading", Kind::wait)) {
    Instance = this;
}

Alerts::~Alerts() {
    // If a newer object has taken over `Instance`, destroying the older one must leave that
    // pointer alone.
    if (Instance == this) Instance = nullptr;
}

Node& Alerts::AddBox(std::string key, Kind kind) {
    Node& box = node.AddChild(key).Stretched().Hidden();
    UI::AddBackdrop(box);
    Node& panel = UI::AddPanel(box, "panel", {520, 240});
    UI::AddLabel(panel, std::move(key), {.box = {440, 100}, .size = UI::Theme::FontSize::HEADING})
        .node.At(0, 38);
    if (kind == Kind::acknowledge) {
        UI::AddButton(panel, "Answer_ok", {}).node.At(0, -56);
    } else {
        UI::AddIcon(panel, "ui_rosette", 64, UI::Theme::TERRACOTTA).node.At(0, -50).Add<Animator>("spinner");
    }
    return box;
}

void Alerts::Show(Node& root, Action onOK) {
    Hide();
    _currentAlert = &root;
    root.SetActive(true);
    // The callback is kept only for a box with a button; for a waiting box it is dropped.
    if (auto* button = root.GetInChildren<Button>(true)) {
        button->onClick.Add(*this, [this] { OnAlertButtonClick(); });
        _okCallback = std::move(onOK);
    }
}

void Alerts::Hide() {
    if (!_currentAlert) return;
    // Without this, a box shown twice would answer one press with two handlers.
    if (auto* button = _currentAlert->GetInChildren<Button>(true)) button->onClick.Remove(*this);
    _currentAlert->SetActive(false);
    _currentAlert = nullptr;
    _okCallback = {};
}

void Alerts::OnAlertButtonClick() {
    // A copy, since the callback may show another box and so replace itself.
    if (const Action callback = _okCallback) callback();
    Hide();
}

}  // namespace Vessa
