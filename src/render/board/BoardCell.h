#pragma once

#include "engine/Engine.h"
#include "foundation/Vector2I.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::Renderer {

/// One place on the ground that takes the pointer and shows whether a card can reach it.
class BoardCell : public UI::ManualNavigationItem, public PointerHandler {
public:
    /// Its node comes from a cell template.
    BoardCell();

    void SetData(int column, int row) { _coords = {column, row}; }
    int Column() const { return _coords.x; }
    int Row() const { return _coords.y; }
    Vector2I Coords() const { return _coords; }

    bool Selectable() const { return _selectable; }
    void SetSelectable(bool selectable);
    /// Pulses in step with every other cell, however late it starts.
    void RestartFlicker();
    bool CanInteract() const;

    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    Animator* animator;

private:
    Node& _gamepadSelectionObject;
    Vector2I _coords = PLAYER_CELL;
    bool _selectable = false;
};

}  // namespace Vessa::Renderer
