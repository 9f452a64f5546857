#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Require.h"

namespace Vessa::UI {
class MapUI;
}

namespace Vessa::Renderer {

/// A floor drawn on the map.
class MapFloor : public Component {
public:
    /// Its node has the animator.
    MapFloor() : animator(Require<Animator>(node)) {}

    /// Has the parameters "OnPath" and "Current".
    Animator& animator;
};

/// A row of dots that leads from one floor of the map to another.
class MapPath : public Component {
public:
    MapPath(std::string fromFloor, Vec2 start, std::string toFloor, Vec2 end);

    const std::string from;
    const std::string to;

    void SetWalked(bool walked);

private:
    std::vector<SpriteRenderer*> _dots;
};

/// A chapter's map, shown between floors: the way so far, the current floor and the secrets found.
class MapRenderer : public Component {
public:
    static constexpr std::string_view FLOOR_PREFIX = "Floor_";
    static constexpr std::string_view MASK_PREFIX = "FloorMask_";

    MapRenderer();

    // Their children are named after their floors, the first two with a prefix.
    Node& floorList;
    Node& floorMaskList;
    Node& secretsList;
    Node& pathList;

    UI::MapUI* mapUI = nullptr;

    /// Looks its floors up, and hides it until it is opened.
    void Init();
    void Open(bool loading);
    void Close();
    void CloseMapIfPossible();

private:
    void ShowProgress();
    void FocusCamera();

    std::map<std::string, MapFloor*> _mapFloors;
    std::map<std::string, Node*> _floorMasks;
    std::map<std::string, Node*> _secrets;
    Tween _cameraSequence;
    bool _loading = false;
};

}  // namespace Vessa::Renderer
