#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace Vessa {

/// Hands the pointer events of a node to plain callbacks. A press selects the node, which stays
/// selected until the next press elsewhere.
class HoldButton : public Component, public PointerHandler {
public:
    using VoidDelegate = std::function<void(Node&)>;

    /// The node's relay, added if it has none.
    static HoldButton& Get(Node& target);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    /// Every frame while it is selected.
    VoidDelegate onUpdateSelect;

    void OnPointerClick(const PointerEvent&) override { Raise(onClick); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { Raise(onEnter); }
    void OnPointerExit(const PointerEvent&) override { Raise(onExit); }
    void OnPointerUp(const PointerEvent&) override { Raise(onUp); }
    void OnDisable() override { _selected = false; }
    void Update() override;

private:
    void Raise(const VoidDelegate& callback);

    bool _selected = false;
};

}  // namespace Vessa
