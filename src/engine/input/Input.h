#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Vessa::Engine {

class Node;

enum class PointerButton { primary, secondary };

struct PointerEvent {
    Vec2 position{0};  ///< On the screen.
    PointerButton button = PointerButton::primary;
    Node* hit = nullptr;  ///< The node of the graphic under the pointer.
};

/// Mixed into a component that takes the pointer. Events of the topmost hit go to the enabled handlers
/// of the nearest node at or above it that has any. Only the primary button presses and clicks.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The pointer moved while pressed on this handler.
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Letters and digits are their lower-case characters: `Key{'u'}`.
// clang-format off
enum class Key : int {
    backspace = 8, tab = 9, enter = 13, escape = 27, space = 32,
    left = 256, right, up, down, shift, control,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
};
// clang-format on

namespace Input {

// The state of this frame.
Vec2 PointerPosition();
bool ButtonDown(PointerButton button = PointerButton::primary);
bool ButtonHeld(PointerButton button = PointerButton::primary);
bool KeyDown(Key key);
bool KeyHeld(Key key);
const std::string& TypedText();

/// The node of the topmost graphic that the pointer would hit at a screen position.
Node* HitAt(Vec2 position);
/// The node whose handlers would get a click at a screen position.
Node* HandlerAt(Vec2 position);
/// A screen position at which the pointer hits the node or something under it, if there is one.
std::optional<Vec2> PointOn(const Node& node);

// What the window, a test or a bot feeds in. It takes effect at the start of the next frame, in order.
void MovePointer(Vec2 position);
void RemovePointer();
void Press(PointerButton button = PointerButton::primary);
void Release(PointerButton button = PointerButton::primary);
/// Move, press and release.
void Click(Vec2 position);
/// A finger's touch: a click after which the pointer is gone.
void Tap(Vec2 position);
void Scroll(float notchesUp);
void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string text);

}  // namespace Input
}  // namespace Vessa::Engine
