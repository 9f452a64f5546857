#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace Vessa::UI {
class MapUI;
}

namespace Vessa::Renderer {

/// A floor drawn on the map.
class MapFloor : public Component {
public:
    MapFloor();

    /// Has the parameters "OnPath" and "Current".
    Animator& animator;
};

/// A chapter's map, shown between floors: the way so far, the current floor and the secrets found.
class MapRenderer : public Component {
public:
    static constexpr std::string_view FLOOR_PREFIX = "Floor_";
    static constexpr std::string_view MASK_PREFIX = "FloorMask_";

    /// The children of the three lists are named after their floors, the first two with a prefix.
    MapRenderer(Node& floors, Node& floorMasks, Node& secrets);

    UI::MapUI* mapUI = nullptr;
    float startOrthoSize = 3.4f;
    float endOrthoSize = 2.9f;
    float orthoTweenDuration = 6;

    void Init();
    void Open(bool loading);
    void Close();
    void CloseMapIfPossible();

private:
    void ShowProgress();
    void FocusCamera();

    Node& _floorList;
    Node& _floorMaskList;
    Node& _secretsList;
    std::map<std::string, MapFloor*> _mapFloors;
    std::map<std::string, Node*> _floorMasks;
    std::map<std::string, Node*> _secrets;
    Tween _cameraSequence;
    bool _loading = false;
};

/// Makes the maps of assets/scenes/maps loadable as templates.
void RegisterMaps();

}  // namespace Vessa::Renderer
