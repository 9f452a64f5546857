#pragma once

#include <string>

#include "ui/hud/AbstractAbility.h"

namespace Vessa::UI {

/// The cell of a power, a memory or a sign.
class SimpleAbility : public AbstractAbility {
public:
    explicit SimpleAbility(float size) : AbstractAbility(size) {}

    void SetData(std::string imagePath, std::string text, bool enabled = true, std::string disabledText = {});
    std::string GetInfoText() const override { return _abilityEnabled ? _text : _disabledText; }

private:
    std::string _text;
    std::string _disabledText;
    bool _abilityEnabled = true;
};

}  // namespace Vessa::UI
