#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Vessa::UI {

/// Describes its widget in the HUD's info panel while the pointer is on it. An empty key is no line.
class InfoOnHover : public Component, public PointerHandler {
public:
    explicit InfoOnHover(std::string key1, std::string key2 = {}, std::string key3 = {});

    std::string line1Key;
    std::string line2Key;
    std::string line3Key;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
};

}  // namespace Vessa::UI
