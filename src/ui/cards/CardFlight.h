#pragma once

#include <optional>
#include <string>

#include "content/Card.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/Vector2I.h"

namespace Vessa::UI {

/// The base of the effects in which cards fly over the HUD to the deck counter. A flight is made with
/// `Create` and destroys itself once its last card has landed. Its positions are screen positions.
class CardFlight : public Component {
public:
    template <class Flight>
    static Flight& Create() {
        return AddNode().Add<Flight>();
    }

    int quantity = 0;

protected:
    /// A face that is squeezed flat and unfolds over `unfoldDuration`.
    Node& AddFace(const Core::Card& card, Vec2 at, float unfoldDuration);
    Node& AddItem(std::string name, Vec2 at, float unfoldDuration);
    static Tween FlyToDeck(Node& item, float duration);
    void AnimationEnd(Node& item);

    static Vec2 VessaPosition();
    /// None when the current floor has no such cell.
    static std::optional<Vec2> CellPosition(Vector2I coords);

private:
    static Node& AddNode();

    int _destroyedRenderers = 0;
};

}  // namespace Vessa::UI
