/*
 * Builds the node tree of the world and stores pointers to its parts in the LevelRenderer, through
 * which other code reaches them. The order counts: view elements are registered before the first
 * template is instantiated, and the foreground exists before the camera that takes it by
 * reference.
 */
#include "render/World.h"

#include "render/Layers.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/ViewElements.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "render/vessa/VessaRenderer.h"

namespace Vessa::Renderer {
namespace {

constexpr int BACKGROUND_LAYERS = 4;
/// The middle of the mat that every region has painted on its ground.
constexpr Vec2 VESSA_POSITION{-4.78f, -0.62f};

void BuildBackground(LevelRenderer& hub, Node& parent) {
    Node& background = parent.AddChild("background");
    for (int i = 0; i < BACKGROUND_LAYERS; ++i) {
        auto& renderer = background.AddChild(fmt::format("layer{}", i)).Add<SpriteRenderer>();
        renderer.layer = Layer::BACKGROUND;
        // The layers share one render layer, so the order from 0 to 3 is what ranks them.
        renderer.order = i;
        hub.backgroundRenderers.push_back(&renderer);
    }
}

}  // namespace

void BuildWorld(Node& scene) {
    RegisterViewElements();

    auto& hub = scene.AddChild("LevelRenderer").Add<LevelRenderer>();
    hub.node.Add<MonsterRendererConstants>();

    // Starts hidden; its entry in activeObjectsWhenVisible lets the hub decide when it shows.
    Node& world = hub.node.AddChild("world").Hidden();
    hub.activeObjectsWhenVisible.push_back(&world);
    BuildBackground(hub, world);

    hub.boardRenderer = &world.AddChild("board").Add<BoardRenderer>();
    // Nothing calls SetData here, so this cell keeps BoardCell's default coordinates, PLAYER_CELL.
    hub.boardRenderer->playerCell =
        &Templates::Instantiate("playerCell", world).At(VESSA_POSITION).Add<BoardCell>();
    hub.vessaRenderer = &Templates::Instantiate("vessa", world).At(VESSA_POSITION).Add<VessaRenderer>();

    Node& foreground = world.AddChild("foreground");
    foreground.Add<SpriteRenderer>("foreground").layer = Layer::FOREGROUND;
    // Beside the hub, which is switched off while the map is shown.
    hub.mainCamera = &scene.AddChild("MainCamera").Add<MainCamera>(foreground);
}

}  // namespace Vessa::Renderer
