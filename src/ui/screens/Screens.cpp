#include "ui/screens/Screens.h"

#include "render/LevelRenderer.h"
#include "ui/Widgets.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/TitleScreen.h"

namespace Vessa::UI {

void BuildScreens(Node& scene) {
    Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    views.titleScreen = &AddCanvas(scene, "title", Theme::Order::SCREENS).Hidden().Add<TitleScreen>();
    views.statsScreen =
        &AddCanvas(scene, "stats", Theme::Order::SCREENS + 1).Hidden().Add<StatsScreen>().node;
    views.nightmareModeUnlockedScreen =
        &AddCanvas(scene, "nightmareUnlocked", Theme::Order::SCREENS + 2).Hidden();
}

}  // namespace Vessa::UI
