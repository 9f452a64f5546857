/*
 * Creates the screens shown outside a run and stores them in the `LevelRenderer`, where other
 * screens look them up. The popup contents are added first, then each screen gets its own hidden
 * canvas, one above the other. The notice about the Nightmare mode has no class of its own: a
 * function fills it, and its button switches it off.
 */
#include "ui/screens/Screens.h"

#include "render/LevelRenderer.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/Emblems.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/popups/ChallengesPopupContent.h"
#include "ui/screens/popups/ChangeModePopupContent.h"
#include "ui/screens/popups/FriendsPopupContent.h"
#include "ui/screens/popups/SettingsPopupContent.h"
#include "ui/screens/profiles/ProfileListScreen.h"
#include "ui/screens/start/SelectGameModeScreen.h"

namespace Vessa::UI {
namespace {

void FillNightmareNotice(Node& notice) {
    AddBackdrop(notice);
    AddIcon(notice, "fx_rays", 760, Theme::MADDER).node.At(0, 40).Add<Animator>("menuRays");
    Node& card = notice.AddChild("card").At(0, 10);
    // The local holds only references to the parts of the card, so the card keeps its look after
    // `dressing` is gone.
    const EmblemCard dressing(card, 360, EmblemOf(Core::GameMode::Nightmare));
    AddLabel(card, "Mode_unlocked_3_info", {.box = {EmblemCard::WIDTH - 44, 96}, .size = 17})
        .node.Anchored(Anchor::top)
        .At(0, -EmblemCard::TEXT_TOP);
    AddHeading(notice, "Mode_unlocked_3", 560).node.At(0, 246);
    AddButton(notice, "Answer_ok", [&notice] { notice.SetActive(false); }).node.At(0, -226);
}

}  // namespace

void BuildScreens(Node& scene) {
    Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    PopupRenderer& popups = *views.popupRenderer;
    popups.AddContent<SettingsPopupContent>();
    popups.AddContent<ChallengesPopupContent>();
    popups.AddContent<ChangeModePopupContent>();
    popups.AddContent<FriendsPopupContent>();

    // Each lies over those before it.
    int order = Theme::Order::SCREENS;
    // `std::exchange` hands out the current order and then raises it by 10: the title gets
    // `SCREENS`, the profiles `SCREENS + 10`, the notice `SCREENS + 40`.
    const auto addLayer = [&](std::string name) -> Node& {
        return AddCanvas(scene, std::move(name), std::exchange(order, order + 10)).Hidden();
    };
    views.titleScreen = &addLayer("title").Add<TitleScreen>();
    // The title screen has to be stored before this line, which dereferences it.
    views.profileListScreen = &addLayer("profiles").Add<ProfileListScreen>(*views.titleScreen);
    views.selectGameModeScreen = &addLayer("gameMode").Add<SelectGameModeScreen>();
    views.statsScreen = &addLayer("stats").Add<StatsScreen>().node;
    views.nightmareModeUnlockedScreen = &addLayer("nightmareUnlocked");
    FillNightmareNotice(*views.nightmareModeUnlockedScreen);
}

}  // namespace Vessa::UI
