#pragma once

#include "engine/Engine.h"
#include "ui/controls/AsyncImage.h"

namespace Vessa::Core {
struct Hint;
}

namespace Vessa::UI {

/// The letterbox over the map, with the floor's name and a hint. A click on it closes the map.
class MapUI : public Component, public PointerHandler {
public:
    MapUI();

    Node& topBorder;
    Node& bottomBorder;
    Text& floorText;
    Text& hintText;
    AsyncImage& hintIcon;

    void Open(bool loading);
    bool CanClose() const;

    /// One of the least shown hints that the player can understand by now; null when there is none.
    static const Core::Hint* GetRandomHint();

    void OnPointerClick(const PointerEvent&) override;
    void Update() override;

private:
    void SetData(bool loading);
    Routine StartOpeningAnimation();

    Node& _continueMark;
    Job _opening;
    bool _canClose = false;
};

}  // namespace Vessa::UI
