#pragma once

#include <string>

#include "engine/graphics/Graphic.h"

namespace Vessa::UI {

/// An image that fetches its sprite by address. A load that is overtaken by a later one, or that
/// outlives the image, is dropped.
class AsyncImage : public Image {
public:
    /// The image is empty until the sprite arrives. `onLoaded` runs then, also when there is none.
    void Load(std::string address, Action onLoaded = {});
    /// Shows a sprite that is at hand.
    void Show(const Sprite* picture);
    void Clear() { Show(nullptr); }

private:
    Routine Fetch(std::string address, Action onLoaded);

    Job _load;
};

}  // namespace Vessa::UI
