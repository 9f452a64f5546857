#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Vessa::UI {

/// Changes the pointer's picture while it is over the widget.
class CursorChange : public Component, public PointerHandler {
public:
    explicit CursorChange(std::string picture) : cursorTexture(std::move(picture)) {}

    std::string cursorTexture;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
};

/// Plays a sound as the pointer comes onto the widget.
class PlaySFXOnHover : public Component, public PointerHandler {
public:
    explicit PlaySFXOnHover(std::string sound) : sfxName(std::move(sound)) {}

    std::string sfxName;

    void OnPointerEnter(const PointerEvent&) override;
};

/// Gives a widget the hover sound of the menus.
class MenuButton : public PlaySFXOnHover {
public:
    MenuButton() : PlaySFXOnHover("menu_select") {}
};

}  // namespace Vessa::UI
