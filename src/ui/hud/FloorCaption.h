#pragma once

#include "content/Floor.h"
#include "engine/text/Text.h"

namespace Vessa::UI {

/// Puts the name of the floor's region, if it has one, before `label`.
std::string WithRegion(const Core::Floor& floor, const std::string& label);

/// Keeps a text naming the region that Vessa is in and the number of her floor.
class FloorCaption : public Component {
public:
    explicit FloorCaption(Text& text) : _text(text) {}

    void OnEnable() override;
    void Update() override;

private:
    Text& _text;
    // What the text was made for.
    const Core::Floor* _floor = nullptr;
    int _language = 0;
};

}  // namespace Vessa::UI
