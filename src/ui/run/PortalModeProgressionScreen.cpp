/*
 * Shows the progress along a spirit track between two floors, as a row of triangles with a
 * caption. SetTriangleParticlesColor records whether the last floor was failed and has to come
 * before Open, which builds the caption from it. Open refreshes the markers and starts the timed
 * sequence. When that ends, the screen hides itself and hands control back to the level
 * controller, moving to the next floor first if the track is over.
 */
#include "ui/run/PortalModeProgressionScreen.h"

#include "content/Constants.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Localization::Translate;

constexpr float TRANSITION_DURATION = 2;
constexpr float SCALE_TWEEN_DURATION = 1;
constexpr float PROGRESSION_SCREEN_DURATION = 3;
constexpr float VEIL_FADE_DURATION = 0.8f;
constexpr float DEFAULT_TRIANGLE_SCALE = 1;
constexpr float SELECTED_TRIANGLE_SCALE = 3.2f;
constexpr float MARKER_SPACING = 240;
constexpr Vec2 CAPTION_SIZE{900, 92};
constexpr Material NOT_VISITED_MATERIAL{.tint = Color::Hex(0x6F86B5, 0.6f)};

Node& AddVeil(Node& parent) {
    AddBackdrop(parent, CLEAR);
    // Only the picture is returned, so the veil's fade leaves the clear backdrop beneath it alone.
    return AddPicture(parent, "spirit_backdrop", SCREEN_SIZE).node;
}

Text& AddCaption(Node& parent) {
    Node& plate = AddPanel(parent, "plate", CAPTION_SIZE, PanelStyle::dark).At(0, -206);
    return AddText(
        plate, "caption",
        {.box = CAPTION_SIZE - Vec2(56, 20), .size = Theme::FontSize::HEADING, .color = Theme::IVORY});
}

std::string Caption(const Core::Run& run, bool failed) {
    // The order of the checks matters. A failure outside portal mode means the track is lost,
    // while one within it shows the health left for another try. Without a failure, index 1 of 3
    // floors reads as floor 2 of 3, and index 3 as completed.
    if (!run.portalMode && failed) return Translate("SpiritTrack_failed");
    if (failed) return Translate("SpiritTrack_retry", run.portalHealth);
    const int count = static_cast<int>(run.portalFloors.size());
    if (run.portalCurrentFloorIndex >= count) return Translate("SpiritTrack_completed");
    return Translate("SpiritTrack_floor", run.portalCurrentFloorIndex + 1, count);
}

}  // namespace

PMPSTriangle::PMPSTriangle()
    : triangle(AddPicture(node, "spirit_triangle", {72, 64})),
      levelNumberText(AddText(node, "number", {.size = 72, .bold = true})),
      cristalImage(AddIcon(node, "spirit_socket", 56)) {
    // The triangles stand on one line, whatever their size.
    triangle.node.Anchored(Anchor::bottom);
    levelNumberText.node.At(0, 76);
    cristalImage.node.At(0, -48);
}

void PMPSTriangle::SetData(bool cristalPicked, int index, int currentLevelIndex) {
    // Once the index has passed the last marker, no triangle is current: all keep the default size
    // and none is tinted as unvisited.
    const bool current = index == currentLevelIndex;
    triangle.material = index > currentLevelIndex ? NOT_VISITED_MATERIAL : Material{};
    triangle.node.Scaled(current ? SELECTED_TRIANGLE_SCALE : DEFAULT_TRIANGLE_SCALE);
    levelNumberText.text = std::to_string(index + 1);
    levelNumberText.node.SetActive(current);
    cristalImage.sprite = Assets::Get<Sprite>(cristalPicked ? "spirit_crystal" : "spirit_socket");
}

PortalModeProgressionScreen::PortalModeProgressionScreen()
    : veil(AddVeil(node)),
      transitionParticles(node.AddChild("particles").Add<Particles>("spiritTrackTransition")),
      content(node.AddChild("content").Hidden()),
      _caption(AddCaption(content)) {
    AddHeading(content, "SpiritTrack_title").node.At(0, 230);
    const int count = Core::Constants::Instance->PORTAL_LEVEL_COUNT;
    for (int i = 0; i < count; ++i) {
        // Spreads the markers evenly about the centre, 240 apart, whatever their number.
        const float x = Centred(i, count) * MARKER_SPACING;
        levelIndicators.push_back(&content.AddChild("marker").At(x, -60).Add<PMPSTriangle>());
    }
}

void PortalModeProgressionScreen::Open() {
    Game::Instance->levelController->OnPortalModeProgressionScreenOpen();
    // The indicators are filled before the sequence starts, so they are up to date when the
    // content appears.
    UpdateLevelIndicators();
    Game::Instance->StartOnFloor(OpeningSequence());
}

void PortalModeProgressionScreen::SetTriangleParticlesColor(bool failed) {
    _failed = failed;
    transitionParticles.color = failed ? Theme::PALE_MADDER : Theme::PALE_LAPIS;
}

void PortalModeProgressionScreen::Hide() {
    // Tweens still running would go on changing the hidden nodes.
    Tweens::KillAll(veil);
    Tweens::KillAll(content);
    content.SetActive(false);
    node.SetActive(false);
}

void PortalModeProgressionScreen::UpdateLevelIndicators() {
    const Core::Run& run = *Game::Instance->run;
    for (std::size_t i = 0; i < levelIndicators.size(); ++i) {
        // The list of picked crystals can be shorter than the row of markers. The size is checked
        // first, and a missing entry counts as not picked.
        const bool picked = i < run.cristalPicked.size() && run.cristalPicked[i];
        levelIndicators[i]->SetData(picked, static_cast<int>(i), run.portalCurrentFloorIndex);
    }
    _caption.text = Caption(run, _failed);
}

Routine PortalModeProgressionScreen::OpeningSequence() {
    node.SetActive(true);
    // Starts from 0 explicitly, because Hide leaves the veil's alpha as it was.
    Tweens::Fade(veil, 1, VEIL_FADE_DURATION).From(0.0f);
    // Covers the 0.8 seconds of the veil's fade and leaves 1.2 with the particles and veil alone.
    // With the content's growth, display and shrinking, the sequence takes about 7 seconds.
    co_await Seconds(TRANSITION_DURATION);

    content.SetActive(true);
    co_await Tweens::Scale(content, 1, SCALE_TWEEN_DURATION).From(Vec2(0)).Eased(Ease::outBack);
    co_await Seconds(PROGRESSION_SCREEN_DURATION);
    co_await Tweens::Scale(content, 0, SCALE_TWEEN_DURATION).Eased(Ease::inBack);
    Hide();

    Core::LevelController& floors = *Game::Instance->levelController;
    // With portal mode off the track has ended, by success or failure, and the run moves on.
    // Otherwise the floor already set stays.
    if (!Game::Instance->run->portalMode) floors.GoToNextFloor();
    // Clears the fallen pose that a failed floor may have left, before the controller takes over
    // again.
    Renderer::LevelRenderer::Instance->vessaRenderer->animator->SetBool("Dead", false);
    floors.OnPortalModeProgressionScreenClose();
}

}  // namespace Vessa::UI
