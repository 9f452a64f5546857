#pragma once

#include <string>

#include "foundation/Utility.h"

namespace Vessa {

/// Shows a tooltip beside the pointer once it has rested on the widget for a moment.
class ToolTipDisplayer : public Component, public PointerHandler, public IToolTipDisplayer {
public:
    static constexpr float APPEARANCE_DELAY = 0.3f;

    /// Gives a widget that takes the pointer a one-line tooltip with the translation of `key`.
    static ToolTipDisplayer& AddTo(Node& widget, std::string key);

    /// `content` is inactive, and its pivot is its top left corner.
    explicit ToolTipDisplayer(Node& content);

    void HideToolTip() override;

    void OnPointerEnter(const PointerEvent&) override { StartAppearanceDelay(); }
    void OnPointerExit(const PointerEvent&) override { HideToolTip(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartAppearanceDelay();
    void Show();

    Handle<Node> _toolTipContent;
    Handle<Node> _toolTipOriginalParent;
    Vec2 _originalPosition;
    Tween _currentSequence;
};

}  // namespace Vessa
