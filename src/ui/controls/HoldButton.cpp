/*
 * Relays pointer events to optional callbacks and remembers whether the node is selected.
 */
#include "ui/controls/HoldButton.h"

namespace Vessa {

HoldButton& HoldButton::Get(Node& target) {
    auto* relay = target.Get<HoldButton>();
    return relay ? *relay : target.Add<HoldButton>();
}

void HoldButton::OnPointerDown(const PointerEvent&) {
    Raise(onDown);
    // Repeated presses raise `onDown` each time, but `onSelect` only when the node was not yet
    // selected.
    if (!std::exchange(_selected, true)) Raise(onSelect);
}

void HoldButton::Update() {
    if (Input::ButtonDown() && Input::HandlerAt(Input::PointerPosition()) != &node) _selected = false;
    if (_selected) Raise(onUpdateSelect);
}

void HoldButton::Raise(const VoidDelegate& callback) {
    if (callback) callback(node);
}

}  // namespace Vessa
