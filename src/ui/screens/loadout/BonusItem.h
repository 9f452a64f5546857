#pragma once

#include "content/Items.h"
#include "ui/screens/loadout/LoadoutItem.h"

namespace Vessa::UI {

class BonusSelectionScreen;

/// The slot of one memory.
class BonusItem : public LoadoutItem {
public:
    static constexpr float SIZE = 92;

    BonusItem(BonusSelectionScreen& screen, const Core::Memory& memory, int line);

    const Core::Memory& bonus;
    const int lineIndex;
    /// The slot that cannot be on together with this one, if any.
    BonusItem* excludeBonus = nullptr;

    void SetData(bool locked, bool selected);
    void ToggleSelected() override;
    void SetChosen(bool chosen) override;

    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void SetNavigationItemSelected(bool selected) override;

private:
    void UpdateLook() override;
    float IconScale() const;

    BonusSelectionScreen& _bonusSelectionScreen;
};

}  // namespace Vessa::UI
