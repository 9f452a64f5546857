#pragma once

#include "engine/text/Text.h"
#include "ui/controls/SimpleManualNavigationItem.h"

namespace Vessa::UI {

/// A navigable line of text that changes colour while it has the focus.
class TextManualNavigationItem : public SimpleManualNavigationItem {
public:
    TextManualNavigationItem(Text& line, Color highlight) : text(line), highlightColor(highlight) {}

    Text& text;
    Color highlightColor;

    void OnEnable() override { _defaultColor = text.color; }
    void SetNavigationItemSelected(bool selected) override {
        SimpleManualNavigationItem::SetNavigationItemSelected(selected);
        text.color = selected ? highlightColor : _defaultColor;
    }

private:
    Color _defaultColor = text.color;
};

}  // namespace Vessa::UI
