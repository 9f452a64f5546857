/*
 * Brings the parts of the level's picture into line with the rules' state. A run is set up first,
 * which fills the counters and the bars; each level then loads its board, background and floor
 * effect one after another, waiting for each. The map is built separately and belongs to this
 * class until `DestroyMap`. Missing decoration leaves a gap in the picture but does not stop a
 * floor from opening.
 */
#include "render/LevelRenderer.h"

#include "core/InPlay.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "foundation/AssetBundleSystem.h"
#include "render/World.h"
#include "render/board/BoardRenderer.h"
#include "render/hand/HandRenderer.h"
#include "render/map/MapRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/AbilitiesList.h"
#include "ui/hud/ChronosTimer.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/PortalHealthBar.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/SimpleCounter.h"
#include "ui/hud/UIManager.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

/// For what a floor can do without: a template that fails is logged and gives null, as does none.
Node* TryInstantiate(const Template* recipe, Node& parent) {
    try {
        return recipe ? &recipe->Instantiate(parent) : nullptr;
    } catch (const std::exception& problem) {
        // A null recipe cannot get here, since nothing is instantiated for it, so reading its name
        // is sound.
        Log::Error("{} cannot be built: {}", recipe->name, problem.what());
        return nullptr;
    }
}

/// Empty for a layer that stays as it is.
std::string BackgroundAddress(const Floor& floor, std::size_t layer) {
    // A floor named "3" without a background of its own gives "BL3-0" for layer 0 and "BL3-1" for
    // layer 1.
    const std::string prefix = floor.background.empty() ? "BL" + floor.name : floor.background;
    // The first floor may do without a sky of its own.
    if (layer == 0 && floor.name == "1" && !Assets::Find<Sprite>(prefix + "-0")) return {};
    // The puzzle background uses one picture for its first two layers. The recursion ends at once,
    // as layer 0 does not come back to this line.
    if (layer == 1 && prefix == "BLPUZZLE") return BackgroundAddress(floor, 0);
    // The second and third backgrounds are complete addresses, so they get no layer number.
    if (layer == 2 && !floor.background2.empty()) return floor.background2;
    if (layer == 3 && !floor.background3.empty()) return floor.background3;
    return fmt::format("{}-{}", prefix, layer);
}

/// A little larger than the screen, so that neither a shake nor the widest framing shows its edge.
/// Many lanes need more ground, so their horizon is pushed up.
void PlaceBackground(Node& layer, const Floor& floor) {
    const bool deep = floor.size >= MAX_NARROW_COLUMNS;
    layer.scale = {1.03f, deep ? 1.09f : 1.03f};
    layer.position.y = deep ? 0.22f : 0;
}

}  // namespace

// The info panel is closed whether interaction is being allowed or forbidden. `openTopUI` only
// decides whether the top UI is told as well; what it is told is `permitted`.
void LevelRenderer::SetInteractionPermitted(bool permitted, bool openTopUI) {
    infoPanel->SetEnabled(false);
    interactionPermitted = permitted;
    handRenderer->SetInteractionPermitted(permitted);
    if (openTopUI) uiManager->SetTopUIOpen(permitted, true);
    boardRenderer->SetInteractionPermitted(permitted);
    rerollButton->SetInteractionPermitted(permitted);
}

// Pass false for `initHandRenderer` to leave the hand as it is; `InitHandRenderer` can set it up
// separately.
void LevelRenderer::InitRun(const Run& run, bool initHandRenderer) {
    if (initHandRenderer) InitHandRenderer();
    coinCounter->Init(GameUtil::GetRemainingCoinToLevelUp(run.coins));
    xpCounter->Init(GameUtil::GetRemainingXPToLevelUp(run.XP(), run.SkillLevel()));
    healthBar->Init(run.maxHealth, run.currentHealth);
    vessaRenderer->Init();
    deckRenderer->Init();
    abilitiesList->UpdateContent();
    rerollButton->SetCount(run.Rerolls());
    // The animator keeps its flags, so a death in an earlier run must not carry over into this
    // one.
    vessaRenderer->animator->SetBool("Dead", false);
    chronosTimer->node.SetActive(IsTimedRun());
    UpdateModeIndicator();
    chronosTimer->Init();
}

void LevelRenderer::InitHandRenderer() {
    handRenderer->Init();
}

// `modeSprites` must hold at least three sprites, ordered easy, normal, nightmare. The mode is
// read from the profile, not from the run.
void LevelRenderer::UpdateModeIndicator() {
    switch (Game::Instance->profile->gameMode) {
        case GameMode::Easy: modeIndicator->sprite = modeSprites[0]; break;
        case GameMode::Normal: modeIndicator->sprite = modeSprites[1]; break;
        case GameMode::Nightmare: modeIndicator->sprite = modeSprites[2]; break;
    }
}

// `level` and `run` are used across several waits, so both must stay alive until the task is done.
// The result is true whether or not the background and the effect were found.
Task<bool> LevelRenderer::InitLevel(const Level* level, const Run* run) {
    const Floor* floor = run->CurrentFloor();
    co_await boardRenderer->InitLevel(level);

    // Only the bar in use is refreshed; the lines below show it and hide the other side of the
    // HUD.
    if (run->portalMode) {
        portalHealthBar->SetHealth(run->portalHealth);
    } else {
        healthBar->InitLevel();
    }
    uiManager->bottomLeftHUD.SetActive(!run->portalMode);
    portalHealthBar->node.SetActive(run->portalMode);

    co_await LoadBackground(floor);
    co_await LoadFloorFx(floor);

    floorNameText->text = floor->name;
    // The panel moves only above `MAX_NARROW_COLUMNS`, while `PlaceBackground` raises the horizon
    // from that very number on.
    infoPanel->node.position =
        floor->size > MAX_NARROW_COLUMNS ? infoPanel5ColumnsPosition : infoPanelLessThan5ColumnsPosition;
    co_return true;
}

Routine LevelRenderer::LoadBackground(const Floor* floor) {
    for (std::size_t layer = 0; layer < backgroundRenderers.size(); ++layer) {
        PlaceBackground(backgroundRenderers[layer]->node, *floor);
        const std::string address = BackgroundAddress(*floor, layer);
        // The layer keeps its sprite and visibility, but has already been placed for the new
        // floor.
        if (address.empty()) continue;
        const Sprite* sprite = co_await AssetBundleSystem::Load<Sprite>(address);
        backgroundRenderers[layer]->sprite = sprite;
        // A sprite that could not be loaded hides its layer, so the previous floor's picture does
        // not linger.
        backgroundRenderers[layer]->node.SetActive(sprite != nullptr);
    }
}

Routine LevelRenderer::LoadFloorFx(const Floor* floor) {
    // The old effect goes before the wait, and the pointer is cleared with it, so
    // `SetFloorFxEnabled` cannot reach a destroyed node while the new one loads.
    if (floorFx) floorFx->Destroy();
    floorFx = nullptr;
    if (floor->effect.empty()) co_return;

    const std::string address = "FloorFx_" + floor->effect;
    if (const Template* effect = co_await Assets::Load<Template>(address)) {
        floorFx = TryInstantiate(effect, node);
        // A new effect starts switched off and waits for `SetFloorFxEnabled(true)`. The call copes
        // with a template that failed to build.
        SetFloorFxEnabled(false);
    } else {
        Log::Info("FloorFx not found : {}", address);
    }
}

Task<bool> LevelRenderer::InitMapRenderer(bool openMap) {
    DestroyMap();
    const std::string& address = Game::Instance->run->chapter->mapName;
    // The preloaded map is taken once; later calls find null here and load by address.
    const Template* map = std::exchange(preloadedMap, nullptr);
    // What start-up loaded is the map of the stored run, and she may have begun another.
    if (!map || map->name != address) map = co_await AssetBundleSystem::Load<Template>(address);
    // The map hangs beside this node, under the same parent, so it is not hidden or destroyed
    // along with the level's children. `mapRenderer` stays null if the build fails.
    if (const Node* root = TryInstantiate(map, *node.Parent())) mapRenderer = root->Get<MapRenderer>();
    if (mapRenderer) {
        mapRenderer->mapUI = mapUI;
        mapRenderer->Init();
    }
    Game::Instance->run->tutorialActive = false;
    // Comes last, when `mapRenderer` is set up and the tutorial flag is cleared.
    if (openMap) Game::Instance->levelController->OpenMap(true);
    co_return true;
}

// Clearing the pointer makes a second call harmless, as when `Clean` is followed by
// `InitMapRenderer`.
void LevelRenderer::DestroyMap() {
    if (mapRenderer) mapRenderer->node.Destroy();
    mapRenderer = nullptr;
}

void LevelRenderer::Clean() {
    uiManager->plusButton->SetOpen(false);
    handRenderer->Clean();
    DestroyMap();
}

void LevelRenderer::SetFloorFxEnabled(bool enabled) {
    if (floorFx) floorFx->SetActive(enabled);
}

void LevelRenderer::SetWorldEnabled(bool isEnabled) {
    isWorldEnabled = isEnabled;
    UpdateWorldVisibility();
}

void LevelRenderer::RefreshCinematicHideScreen(bool isPlaying) {
    isCinematicPlaying = isPlaying;
    UpdateWorldVisibility();
}

// Combines two independent switches, so neither caller can undo the other. Enabling the world
// during a cinematic shows nothing until `RefreshCinematicHideScreen(false)` is called.
void LevelRenderer::UpdateWorldVisibility() {
    for (Node* object : activeObjectsWhenVisible) object->SetActive(isWorldEnabled && !isCinematicPlaying);
}

}  // namespace Vessa::Renderer
