/*
 * Holds the input state that the functions in Input read, and the pointer's progress between
 * frames. Queued actions change it through the public methods during Tick, so it stays the same
 * for the rest of the frame.
 */
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"

namespace Vessa::Engine {

class ScrollView;

/// Turns queued input into this frame's state and into calls of pointer handlers.
class InputSystem : public Service<InputSystem> {
public:
    // Must exceed the largest Key value, or two keys would share a slot.
    static constexpr std::size_t KEY_COUNT = 512;

    std::vector<Action> queue;

    Vec2 position{-1};
    std::array<bool, 2> buttonsDown{};
    std::array<bool, 2> buttonsHeld{};
    std::bitset<KEY_COUNT> keysDown;
    std::bitset<KEY_COUNT> keysHeld;
    std::string typed;

    void Tick();

    void Move(Vec2 to);
    void Leave();
    void Press(PointerButton button);
    void Release(PointerButton button);
    void Scroll(float notchesUp);

private:
    using Call = void (PointerHandler::*)(const PointerEvent&);

    void RefreshHover();
    void Send(Node* target, Call call);

    std::vector<Action> _playing;
    // False until the first Move and after Leave; position alone does not say whether there is a
    // pointer.
    bool _present = false;
    Handle<Node> _hit;
    Handle<Node> _hovered;
    Handle<Node> _pressed;
    Vec2 _pressedAt{0};
    // Set by a primary press inside a scroll view and cleared on release.
    Handle<ScrollView> _scrollable;
    bool _scrolling = false;
};

}  // namespace Vessa::Engine
