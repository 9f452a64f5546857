#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/controls/ManualNavigationItem.h"
#include "ui/screens/Emblems.h"

namespace Vessa::UI {

/// One of a row of cards of which one is selected. The selected one is larger, outlined and ticked.
class ChoiceItem : public ManualNavigationItem, public PointerHandler {
public:
    EmblemCard card;
    Image& lockImage;

    bool IsLocked() const { return _locked; }
    virtual void SetLocked(bool locked);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected, bool tween);
    /// Swells it a little, unless it is selected.
    void SetHovered(bool over);

    void OnNavigationItemPressed(bool) override {}
    /// The focus selects.
    void SetNavigationItemSelected(bool selected) override;

protected:
    ChoiceItem(const Emblem& emblem, float height);

private:
    void ScaleTo(float scale, bool tween);

    Node& _selectionMark;
    bool _locked = false;
    bool _selected = false;
};

}  // namespace Vessa::UI
