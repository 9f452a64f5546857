#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Vessa {

/// The flags that tell the editions of the game apart, read from assets/Edition.xml.
/// The first one made stays in force; a later one destroys its own node.
class GlobalControl : public Component {
public:
    static inline GlobalControl* Instance = nullptr;

    GlobalControl();
    ~GlobalControl() override;

    // This edition belongs to neither desktop store, whatever the fields say.
    static bool IsBraskVersion() { return false; }
    static bool IsOmviVersion() { return false; }

    /// Whether a developer key went down in this frame. Never without `debug`, nor while a text is typed.
    static bool DeveloperKeyDown(Key key);

    std::string gameVersion;
    bool braskVersion = false;
    bool omviVersion = false;
    bool debug = false;  ///< Enables the developer keys.
    bool demoVersion = false;
    int demoMaxFloorIndex = 0;  ///< The demo ends when this floor begins.
};

}  // namespace Vessa
