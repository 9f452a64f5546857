#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"

namespace Vessa {

/// Two switches for each canvas but the tools' own: one for its node, one for the component. A canvas joins
/// the list once it is active when the list is shown. It belongs on a `Tools::AddGrid` node.
class CanvasToggleList : public Component {
public:
    void OnEnable() override;

private:
    struct CanvasControl {
        Handle<Canvas> canvas;
        Toggle* sceneObjectToggle;
        Toggle* componentToggle;
    };

    void AddControl(Canvas& canvas);

    std::vector<CanvasControl> _controls;
};

/// Hides the object with the typed name or path, and shows it again.
class SceneObjectToggle : public Component {
public:
    SceneObjectToggle(TextInput& inputField, Button& toggleButton);

private:
    /// A search finds active objects only, so those that were hidden have to be remembered.
    std::map<std::string, Handle<Node>> _cache;
};

/// Takes the object with the typed name or path out of the scene for good. It is parked under a hidden
/// node rather than freed, since views keep plain references to their parts.
class SceneObjectDestroy : public Component {
public:
    SceneObjectDestroy(TextInput& inputField, Button& destroyButton);
};

}  // namespace Vessa
