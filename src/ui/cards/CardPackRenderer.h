#pragma once

#include "content/Card.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace Vessa::UI {

/// How each face of a fan stands to the one before it.
struct FanStyle {
    float zRotationBetweenCards = 0;
    /// The share of that angle by which the faces themselves are tilted.
    float tiltFactor = 1;
    Vec2 step{0};
    float radius = 0;
};

/// A fan of faces of one card. The rearmost face stands on the node and the others to its right.
class CardPackRenderer : public Component, public PointerHandler {
public:
    explicit CardPackRenderer(const FanStyle& style);

    Event<CardPackRenderer&, bool> mouseOverListeners;
    Event<CardPackRenderer&> mouseClickListeners;
    /// A glowing rim around the faces; hidden at first.
    Node& highlight;
    Node& faces;

    virtual void SetData(const Core::Card& card, int quantity);
    const Core::Card& Card() const { return *_card; }
    int Quantity() const { return _quantity; }
    /// From the rearmost face to the foremost.
    float OverallDx() const { return _overallDx; }

    void OnPointerEnter(const PointerEvent&) override { mouseOverListeners(*this, true); }
    void OnPointerExit(const PointerEvent&) override { mouseOverListeners(*this, false); }
    void OnPointerClick(const PointerEvent&) override { mouseClickListeners(*this); }
    void Update() override;

private:
    FanStyle _style;
    const Core::Card* _card = nullptr;
    int _quantity = 0;
    float _overallDx = 0;
};

}  // namespace Vessa::UI
