/*
 * Stores both texts with the flag that picks between them; the same flag chooses the icon's
 * material.
 */
#include "ui/hud/SimpleAbility.h"

namespace Vessa::UI {

void SimpleAbility::SetData(std::string imagePath, std::string text, bool enabled, std::string disabledText) {
    icon.Load(std::move(imagePath));
    icon.material = MaterialFor(enabled);
    _text = std::move(text);
    _abilityEnabled = enabled;
    _disabledText = std::move(disabledText);
}

}  // namespace Vessa::UI
