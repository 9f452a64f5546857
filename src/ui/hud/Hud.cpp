/*
 * Creates the widgets of the HUD in code and stores pointers to them in the `LevelRenderer`,
 * through which other code reaches them. BuildHud makes the canvas first, because its `UIManager`
 * owns the corner groups that the helper builders fill. The info panel comes last, over the
 * widgets made before it. `LevelRenderer::Instance` and the game's constants have to exist before
 * the call.
 */
#include "ui/hud/Hud.h"

#include "content/Constants.h"
#include "flow/RunLifecycle.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "ui/Descriptions.h"
#include "ui/Widgets.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/AbilitiesList.h"
#include "ui/hud/AnimatedTextManager.h"
#include "ui/hud/ChronosTimer.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/FloorCaption.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/InfoOnHover.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/PortalHealthBar.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/SideMenu.h"
#include "ui/hud/SimpleCounter.h"
#include "ui/hud/UIManager.h"
#include "ui/hud/XPIndicator.h"

namespace Vessa::UI {
namespace {

using Renderer::LevelRenderer;

constexpr float MARGIN = Theme::Space::SCREEN_MARGIN;
constexpr float HAND_SCALE = 0.84f;
constexpr float HAND_WIDTH = 770;
constexpr Vec2 TURN_BUTTON_POSITION{1202, 86};

/// Hides its node while the info panel reaches over it, so that no half word sticks out.
class YieldsToInfoPanel : public Component {
public:
    void LateUpdate() override {
        // The panel pointer is not checked, so BuildHud has to set it before this first runs.
        const InfoPanel& panel = *LevelRenderer::Instance->infoPanel;
        const bool covered =
            panel.node.ActiveSelf() && panel.plate.WorldRect().max.x > node.WorldRect().min.x;
        // Alpha instead of SetActive leaves the node active, so this check keeps running and can
        // bring the node back.
        node.alpha = covered ? 0 : 1;
    }
};

/// A child of a screen-sized group, centred on a point of the screen.
Node& AddAt(Node& group, std::string name, Vec2 onScreen) {
    // The points count from the bottom left corner, but At counts from the middle of the group, so
    // half the screen comes off. On a screen of 1280 by 720, {66, 88} would become {-574, -272}.
    return group.AddChild(std::move(name)).At(onScreen - SCREEN_SIZE / 2.0f);
}

void BuildVitals(Node& group, LevelRenderer& views) {
    views.healthBar = &AddAt(group, "healthBar", {66, 88}).Add<HealthBar>();
    views.xpCounter = &AddAt(group, "xpCounter", {184, 92}).Add<SimpleCounter>("ui_xp");
    views.xpCounter->node.Add<XPIndicator>();
    views.coinCounter = &AddAt(group, "coinCounter", {184, 38}).Add<SimpleCounter>("ui_coin");
    // The counters know nothing of the info panel, so their hover text is a component added beside
    // them.
    views.coinCounter->node.Add<InfoOnHover>("Hud_coins_info");
}

void BuildHand(Node& group, LevelRenderer& views) {
    // Built hidden, near the health bar that it stands in for. Its hearts are made here, one for
    // each portal life, so the constant is read just once.
    views.portalHealthBar = &AddAt(group, "portalHealthBar", {120, 62})
                                 .Hidden()
                                 .Add<PortalHealthBar>(Core::Constants::Instance->PORTAL_MAX_HEALTH);
    views.portalHealthBar->node.Add<InfoOnHover>("Hud_portalLives_info");
    views.deckRenderer = &AddAt(group, "deck", {294, 70}).Add<DeckRenderer>();
    views.endTurnButton = &AddAt(group, "endTurn", TURN_BUTTON_POSITION).Add<EndTurnbutton>();
    // Shares its place with the end-turn button. RerollButton hides that one when it shows itself.
    views.rerollButton = &AddAt(group, "reroll", TURN_BUTTON_POSITION).Add<RerollButton>();
    // The width is divided by the scale to end up at 770 on the screen: 770 / 0.84 is about 917
    // units. The height is not divided, so the cards appear at 0.84 of their size.
    views.handRenderer = &AddAt(group, "hand", {738, 81})
                              .Sized(HAND_WIDTH / HAND_SCALE, Theme::CARD_SIZE.y)
                              .Scaled(HAND_SCALE)
                              .Add<Renderer::HandRenderer>();
}

void BuildFloorPlate(Node& hud, LevelRenderer& views) {
    Node& plate =
        AddPanel(hud, "floor", {190, 44}, PanelStyle::pill).Anchored(Anchor::topRight).At(-MARGIN, -MARGIN);
    // First among the children of the canvas, so the other widgets are drawn over the plate.
    plate.SetSiblingIndex(0);
    plate.Add<YieldsToInfoPanel>();
    // The row fits the plate to its content, which changes with the length of the region's name.
    plate.Add<RowLayout>(
        LayoutStyle{.spacing = Vec2(Theme::Space::SMALL), .padding = {18, 0}, .fitContent = true});
    views.modeIndicator = &AddIcon(plate, "ui_mode_normal", 32);
    views.modeSprites = {Assets::Get<Sprite>("ui_mode_easy"), Assets::Get<Sprite>("ui_mode_normal"),
                         Assets::Get<Sprite>("ui_mode_nightmare")};
    const TextStyle style{.box = {0, 36}, .size = 18, .color = Theme::IVORY, .bold = true};
    Text& caption = AddText(plate, "caption", style);
    // The component sits on the node of the text that it refers to, so the reference lives as long
    // as it does.
    caption.node.Add<FloorCaption>(caption);
    // The floor's id means something to developers only.
    views.floorNameText = &AddText(plate, "floorName", style);
    views.floorNameText->color = Theme::PALE_LAPIS;
    // The text is made in either case and merely switched off, so the pointer is set outside debug
    // mode too.
    views.floorNameText->node.SetActive(Core::GameUtil::IsDebug());

    views.chronosTimer = &hud.AddChild("chronosTimer").Hidden().Add<ChronosTimer>();
    // Half the screen is the top right corner seen from the middle; the timer lies inwards from
    // there.
    views.chronosTimer->node.At(SCREEN_SIZE / 2.0f - Vec2(MARGIN + 70, MARGIN + 74));
}

void BuildSideMenu(UIManager& hud, LevelRenderer& views) {
    views.abilitiesList = &hud.topLeftHUD.AddChild("abilities")
                               .Anchored(Anchor::topLeft)
                               .At(320, -128)
                               .Sized(700, 400)
                               .Add<AbilitiesList>();
    // Added after the abilities, so the menu inside this button is drawn over them. The pointer
    // must be set before FillSideMenu, which gets what it points to.
    hud.plusButton =
        &hud.topLeftHUD.AddChild("plusButton").Anchored(Anchor::topLeft).At(MARGIN, -8).Add<PlusButton>();
    FillSideMenu(*hud.plusButton);
}

}  // namespace

void BuildHud(Node& scene) {
    LevelRenderer& views = *LevelRenderer::Instance;
    Core::GameUtil::RegisterIconGlyphs();

    views.gameUI = &scene.AddChild("gameUI").Hidden();
    auto& hud = AddCanvas(*views.gameUI, "hud", Theme::Order::HUD).Add<UIManager>();
    views.uiManager = &hud;
    BuildVitals(hud.bottomLeftHUD, views);
    BuildHand(hud.handHUD, views);
    BuildFloorPlate(hud.node, views);
    BuildSideMenu(hud, views);
    AddAt(hud.node, "healthChanges", {215, 525}).Add<AnimatedTextManager>();

    // YieldsToInfoPanel reads this pointer in its LateUpdate, so it has to be in place before
    // `gameUI` is shown.
    views.infoPanel = &InfoPanel::Create(hud.node, 1110, InfoPanel::Style::strip);
    views.infoPanel->node.Anchored(Anchor::top);
    views.infoPanelLessThan5ColumnsPosition = {0, -6};
    // A fifth lane pushes the first one higher.
    views.infoPanel5ColumnsPosition = {0, -2};
    views.infoPanel->node.At(views.infoPanelLessThan5ColumnsPosition);
}

}  // namespace Vessa::UI
