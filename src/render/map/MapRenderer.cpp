/*
 * Shows how far the run has come on the chapter's map, while the camera slowly zooms in on the
 * current place. Init indexes the nodes already placed in the containers by floor name, so these
 * must be filled first. Open refreshes markers, masks, secrets and paths from the run and starts
 * the zoom, whose end asks the level controller to close the map. CloseMapIfPossible does the same
 * earlier, and Close undoes what Open switched on.
 */
#include "render/map/MapRenderer.h"

#include <algorithm>

#include "engine/scene/Require.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "foundation/Collections.h"
#include "render/Layers.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "ui/Theme.h"
#include "ui/run/MapUI.h"

namespace Vessa::Renderer {
namespace {

using Core::Game;

// The camera's view narrows from the first size to the second, which brings the map closer.
constexpr float START_ORTHO_SIZE = 3.5f;
constexpr float END_ORTHO_SIZE = 2.9f;
constexpr float ORTHO_TWEEN_DURATION = 6;

constexpr float DOT_SPACING = 0.26f;
/// Room left at both ends of a path for the floors' markers.
constexpr float MARKER_RADIUS = 0.55f;
// Walked dots are drawn over faint ones where paths cross.
constexpr int FAINT_DOT_ORDER = 1;
constexpr int WALKED_DOT_ORDER = 2;

/// -1 when no floor of the run has that name.
int IndexOf(const std::vector<const Core::Floor*>& floors, std::string_view floorName) {
    const auto found = std::ranges::find_if(
        floors, [floorName](const Core::Floor* floor) { return floor && floor->name == floorName; });
    return found == floors.end() ? -1 : static_cast<int>(found - floors.begin());
}

}  // namespace

MapPath::MapPath(std::string fromFloor, Vec2 start, std::string toFloor, Vec2 end)
    : from(std::move(fromFloor)), to(std::move(toFloor)) {
    // The two ends must differ, as a path without length has no direction.
    const Vec2 inset = glm::normalize(end - start) * MARKER_RADIUS;
    const Vec2 first = start + inset;
    const Vec2 last = end - inset;
    // Rounded down, so dots stand at least DOT_SPACING apart when there is room. Ends 3 apart
    // leave 1.9 between the markers, which gives 7 gaps of about 0.27 and 8 dots. At least one gap
    // is kept, as the loop divides by it.
    const int gaps = std::max(1, static_cast<int>(glm::distance(first, last) / DOT_SPACING));
    for (int i = 0; i <= gaps; ++i) {
        const Vec2 position = Lerp(first, last, static_cast<float>(i) / static_cast<float>(gaps));
        _dots.push_back(&node.AddChild("dot").At(position).Add<SpriteRenderer>("map_step"));
        _dots.back()->layer = Layer::MAP;
    }
    // A starting look; ShowProgress sets the real state each time the map opens.
    SetWalked(true);
}

void MapPath::SetWalked(bool walked) {
    for (SpriteRenderer* dot : _dots) {
        dot->color = walked ? WHITE : UI::Theme::FADED_UMBER;
        dot->order = walked ? WALKED_DOT_ORDER : FAINT_DOT_ORDER;
        dot->node.Scaled(walked ? 1 : 0.55f);
    }
}

MapRenderer::MapRenderer()
    : floorList(node.AddChild("floors")),
      floorMaskList(node.AddChild("masks")),
      secretsList(node.AddChild("secrets")),
      pathList(node.AddChild("paths")) {}

void MapRenderer::Init() {
    for (const Core::Floor& floor : Game::Instance->run->chapter->floors) {
        // A floor of the chapter without a node on the map is skipped and later gets no marker.
        if (const Node* entry = floorList.Find(std::string(FLOOR_PREFIX) + floor.name)) {
            _mapFloors[floor.name] = &Require<MapFloor>(*entry);
        }
    }
    // Each mask's name must begin with the prefix; what follows it is the floor's name. Secrets
    // are keyed by their whole node name.
    for (Node* mask : floorMaskList.Children()) _floorMasks[mask->name.substr(MASK_PREFIX.size())] = mask;
    for (Node* secret : secretsList.Children()) _secrets[secret->name] = secret;
    node.SetActive(false);
}

void MapRenderer::Open(bool loading) {
    LevelRenderer& views = *LevelRenderer::Instance;
    _loading = loading;
    node.SetActive(true);
    views.SetFloorFxEnabled(false);
    ShowProgress();
    mapUI->Open(loading);
    FocusCamera();

    // A zoom left over from an earlier opening would otherwise close the new map at its own end.
    _cameraSequence.Kill();
    _cameraSequence = Tweens::Sequence(*this)
                          .Append(Tweens::CameraSize(views.mainCamera->cameraComponent, END_ORTHO_SIZE,
                                                     ORTHO_TWEEN_DURATION)
                                      .From(START_ORTHO_SIZE)
                                      .Eased(Ease::inOutSine))
                          .AppendCallback([] { Game::Instance->levelController->CloseMap(); });
}

void MapRenderer::ShowProgress() {
    const Core::Run& run = *Game::Instance->run;
    const auto reached = [&run](std::string_view floorName) {
        const int index = IndexOf(run.floors, floorName);
        // The test for -1 is needed because an unknown floor would otherwise pass as lying before
        // the current one. At index 2, floors 0 to 2 of the run count as reached.
        return index != -1 && index <= run.currentFloorIndex;
    };
    for (const auto& [name, floor] : _mapFloors) {
        floor->animator.SetBool("OnPath", reached(name));
        // In a secret level, the floor it belongs to stays on the path but is not marked as
        // current; the secret's own marker is, further down.
        floor->animator.SetBool(
            "Current", IndexOf(run.floors, name) == run.currentFloorIndex && !run.currentSecretLevel);
    }
    for (const auto& [name, mask] : _floorMasks) {
        const Core::Floor* floor = run.chapter->FindFloorByName(name);
        // A mask is lifted when its floor is reached, or when the floor named as that floor's
        // portal reward is.
        mask->SetActive(!reached(name) && !(floor && reached(floor->PortalRewardName())));
    }
    for (const auto& [name, secret] : _secrets) {
        secret->SetActive(Utility::Contains(run.visitedSecretLevels, name));
        if (secret->ActiveSelf())
            Require<Animator>(*secret).SetBool("Current", run.CurrentFloor()->name == name);
    }
    for (MapPath* path : pathList.GetAllInChildren<MapPath>()) {
        // A path counts as walked once both its ends are reached.
        path->SetWalked(reached(path->from) && reached(path->to));
    }
}

void MapRenderer::FocusCamera() {
    const Core::Run& run = *Game::Instance->run;
    // The floors of a spirit track are on no map; the one that it starts from is.
    const Core::Floor* floor =
        run.portalMode ? run.floors.at(static_cast<std::size_t>(run.currentFloorIndex)) : run.CurrentFloor();
    // Stays null when the floor has no node on the map, and the camera is then left where it is.
    // If a secret and a floor share a name, the floor wins.
    const Node* marker = nullptr;
    if (const auto secret = _secrets.find(floor->name); secret != _secrets.end()) marker = secret->second;
    if (const auto entry = _mapFloors.find(floor->name); entry != _mapFloors.end())
        marker = &entry->second->node;
    if (marker)
        LevelRenderer::Instance->mainCamera->cameraComponent.node.SetWorldPosition(marker->WorldPosition());
}

void MapRenderer::Close() {
    // Stops the zoom's final callback from asking for another close.
    _cameraSequence.Kill();
    node.SetActive(false);
    mapUI->node.SetActive(false);
    // The hand is set up here only after a map shown while loading, and only if there is still a
    // run.
    if (_loading && Game::Instance->run) LevelRenderer::Instance->InitHandRenderer();
    LevelRenderer::Instance->SetFloorFxEnabled(true);
}

void MapRenderer::CloseMapIfPossible() {
    // A zoom that is not playing means that the map is not open or its closing has already been
    // asked for.
    if (!_cameraSequence.IsPlaying() || !mapUI->CanClose()) return;
    // Killed first, so that the close is requested once and not again at the end of the zoom.
    _cameraSequence.Kill();
    Game::Instance->levelController->CloseMap();
}

}  // namespace Vessa::Renderer
