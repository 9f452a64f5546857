#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "ui/cards/AbstractCardRenderer.h"

namespace Vessa::UI {

class HandCardRendererNavigationItem;

/// A card in the hand: it lifts under the pointer, is selected by a click and shows its afflictions.
class CardRenderer : public AbstractCardRenderer {
public:
    CardRenderer();

    Image& burningImage;
    Node& wetObject;
    Node& wetParticles;
    Node& swordRegenerationFX;
    std::vector<Node*> redDots;
    HandCardRendererNavigationItem& navigationItem;
    /// The card that this view is about to turn into.
    Core::CardPtr replacement;

    void SetData(Core::CardPtr shown) override;
    void UpdateRenderer() override;

    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);
    bool IsSelectable() const { return _selectable; }
    void SetSelectable(bool selectable);
    void SetInteractionPermitted(bool permitted);

    /// Tilts the face anew.
    void UpdateRotation();
    static float GetRandomRotation();
    void ShowSwordRegenerationFX();
    /// Moves the view, in place of any move it is still making.
    Tween SlideTo(Vec2 position, float duration);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    bool CanInteract() const;
    void ScaleFace(float scale);
    void UpdateLeechDots();

    Node& _glow;
    bool _selectable = false;
    bool _selected = false;
    bool _interactionPermitted = false;
    Tween _slide;
    Tween _scale;
    /// The turn to a new tilt, or the wobble of the selected card.
    Tween _turn;
};

}  // namespace Vessa::UI
