/*
 * Entering the widget starts a delay, after which the tooltip moves to the shared layer and is
 * placed at the pointer; leaving kills the delay and puts it back under its old parent. Showing
 * and hiding share the saved world position.
 */
#include "ui/controls/ToolTipDisplayer.h"

#include "ui/Widgets.h"
#include "ui/controls/ToolTipLayer.h"

namespace Vessa {

ToolTipDisplayer& ToolTipDisplayer::AddTo(Node& widget, std::string key) {
    Node& tip = UI::AddPanel(widget, "tooltip", {0, 40}, UI::PanelStyle::tooltip).Hidden();
    tip.pivot = Anchor::topLeft;
    tip.Add<RowLayout>(LayoutStyle{.padding = {UI::Theme::Space::MEDIUM, 0}, .fitContent = true});
    UI::AddLabel(tip, std::move(key),
                 {.box = {0, 32}, .size = UI::Theme::FontSize::SMALL, .color = UI::Theme::IVORY});
    return widget.Add<ToolTipDisplayer>(tip);
}

ToolTipDisplayer::ToolTipDisplayer(Node& content)
    : _toolTipContent(content),
      _toolTipOriginalParent(content.Parent()),
      _originalPosition(node.WorldPosition()) {}

void ToolTipDisplayer::StartAppearanceDelay() {
    _currentSequence.Kill();
    _currentSequence =
        Tweens::Sequence(*this).AppendInterval(APPEARANCE_DELAY).AppendCallback([this] { Show(); });
}

void ToolTipDisplayer::Show() {
    constexpr float BELOW_POINTER = 32;
    Node& tip = *_toolTipContent;
    // A hittable tooltip could take the hover from the widget and so hide itself.
    tip.hittable = false;
    _originalPosition = tip.WorldPosition();
    tip.SetParent(ToolTipLayer::Instance->node);
    tip.SetActive(true);
    // Arranged before the size is read, because a fitted layout decides the size that the clamping
    // below uses.
    if (auto* layout = tip.Get<Layout>()) layout->Arrange();

    const Vec2 pointer = Input::PointerPosition();
    const Vec2 size = tip.LocalRect().Size();
    // The pivot is the top left corner, so the clamps keep the right and bottom edges on the
    // screen: a pointer at y 50 and a tip 40 high give max(18, 40) = 40.
    tip.SetWorldPosition(
        {std::min(pointer.x, SCREEN_SIZE.x - size.x), std::max(pointer.y - BELOW_POINTER, size.y)});
}

void ToolTipDisplayer::HideToolTip() {
    _currentSequence.Kill();
    if (!_toolTipContent) return;
    if (!_toolTipOriginalParent) _toolTipOriginalParent = _toolTipContent->Parent();
    _toolTipContent->SetActive(false);
    _toolTipContent->SetParent(*_toolTipOriginalParent);
    _toolTipContent->SetWorldPosition(_originalPosition);
}

// A widget that vanishes under the pointer must not leave its tooltip on the layer. The tree may be
// in the middle of a change here, so the tooltip is only hidden, not moved.
void ToolTipDisplayer::OnDisable() {
    _currentSequence.Kill();
    if (_toolTipContent) _toolTipContent->SetActive(false);
}

void ToolTipDisplayer::OnDestroy() {
    // A tooltip still on the layer is outside the widget's subtree and would outlive it.
    if (_toolTipContent && !_toolTipContent->IsUnder(node)) _toolTipContent->Destroy();
}

}  // namespace Vessa
