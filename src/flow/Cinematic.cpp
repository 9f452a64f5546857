/*
 * Builds films from their XML descriptions and plays them. Registration stores a builder for each
 * description; the builder fills in the shots and text timings and leaves the node hidden. Showing
 * the node starts the roll, which dissolves from still to still and then reports to the
 * `CinematicController`. The controller times the lines separately from the same `textDatas`, so
 * picture and text stay together only while both add up the delays alike.
 */
#include "flow/Cinematic.h"

#include <stdexcept>

#include "engine/assets/Xml.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "ui/Theme.h"

namespace Vessa::Core {
namespace {

constexpr float DISSOLVE_DURATION = 1;

Cinematic::Context ParseContext(std::string_view name) {
    using enum Cinematic::Context;
    if (name == "intro") return intro;
    if (name == "beforeCreateFloor") return beforeCreateFloor;
    if (name == "gameEnd") return gameEnd;
    if (name == "souvenir") return souvenir;
    if (name == "credits") return credits;
    throw std::runtime_error(fmt::format("Unknown cinematic context \"{}\"", name));
}

// Adds one entry to each of `shots` and `textDatas`, since Roll() pairs them by index.
void AddShot(Cinematic& cinematic, const pugi::xml_node& shot) {
    const std::string picture = shot.attribute("picture").as_string();
    Image& still = cinematic.node.AddChild("still").Sized(SCREEN_SIZE).Add<Image>();
    if (!picture.empty()) still.sprite = Assets::Get<Sprite>(picture);

    const Vec2 zoom = Xml::ReadVec2(shot.attribute("zoom"), Vec2(1));
    cinematic.shots.push_back({.still = &still,
                               .zoomFrom = zoom.x,
                               .zoomTo = zoom.y,
                               .panFrom = Xml::ReadVec2(shot.attribute("from")),
                               .panTo = Xml::ReadVec2(shot.attribute("to"))});
    // With no timing attributes a block has 2 lines and lasts 1.2 + 2.6 + 4 = 7.8 s.
    cinematic.textDatas.push_back({.voiceOver = shot.attribute("voice").as_string(),
                                   .textCount = shot.attribute("lines").as_int(2),
                                   .delayBeforeFadeIn = shot.attribute("before").as_float(1.2f),
                                   .delayBetweenTexts = shot.attribute("between").as_float(2.6f),
                                   .delayBeforeFadeOut = shot.attribute("after").as_float(4)});
}

void Build(Node& node, const pugi::xml_node& description) {
    // Hidden, since it starts to play as soon as it shows.
    Cinematic& cinematic = node.Stretched().Hidden().Add<Cinematic>();
    cinematic.music = description.attribute("music").as_string();
    cinematic.context = ParseContext(description.attribute("context").as_string());
    cinematic.textColor = Xml::ReadColor(description.attribute("textColor"), UI::Theme::IVORY);
    for (const pugi::xml_node& shot : description.children("shot")) AddShot(cinematic, shot);
}

// The pan is a share of what the zoom leaves over, so that the still always covers the screen.
void Frame(const Cinematic::Shot& shot, float progress) {
    const float zoom = Lerp(shot.zoomFrom, shot.zoomTo, progress);
    // At zoom 1.2 a tenth of the screen hangs over on each side, and a pan of 1 uses all of it. At
    // zoom 1 there is nothing to pan over; below 1 the edges would show.
    const Vec2 slack = SCREEN_SIZE * (zoom - 1) / 2.0f;
    shot.still->node.Scaled(zoom).At(-slack * Lerp(shot.panFrom, shot.panTo, progress));
}

}  // namespace

float Cinematic::TextSequence::Duration() const {
    return delayBeforeFadeIn + delayBetweenTexts * static_cast<float>(textCount - 1) + delayBeforeFadeOut;
}

void Cinematic::RegisterAll() {
    for (const pugi::xml_node& description : Xml::Root("scenes/cinematics.xml").children("cinematic")) {
        // The captured `xml_node` is a mere handle, so the parsed document has to stay loaded as
        // long as the template is in use.
        Templates::Register({description.attribute("name").as_string(),
                             [description](Node& root) { Build(root, description); }});
    }
}

// A skipped film is hidden halfway, so leftover tweens and opacity are cleared before it rolls
// again.
void Cinematic::OnEnable() {
    Tweens::KillAll(node);
    node.alpha = 1;
    for (const Shot& shot : shots) {
        Tweens::KillAll(shot.still->node);
        shot.still->node.alpha = 0;
    }
    StartRoutine(Roll());
}

Routine Cinematic::Roll() {
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot shot = shots[i];
        const float duration = textDatas[i].Duration();
        Frame(shot, 0);
        // The drift runs 1 s past the shot's own time, so the still keeps moving while the next
        // one dissolves in. The lambda holds its own copy of the shot.
        Tweens::Value(shot.still->node, 0, 1, duration + DISSOLVE_DURATION, [shot](float progress) {
            Frame(shot, progress);
        }).Eased(Ease::inOutSine);
        co_await Tweens::Fade(shot.still->node, 1, DISSOLVE_DURATION).Eased(Ease::inOutSine);
        // The old still goes only once the new one is opaque; sooner, the dissolve would show what
        // lies behind.
        if (i > 0) shots[i - 1].still->node.alpha = 0;
        co_await Seconds(duration - DISSOLVE_DURATION);
    }
    co_await Tweens::Fade(node, 0, DISSOLVE_DURATION).Eased(Ease::inOutSine);
    // This has to come first, as OnCinematicEnd() hides this node and may destroy it.
    if (context == Context::beforeCreateFloor) OnCinematicEnd_hide();
    OnCinematicEnd();
}

void Cinematic::OnCinematicEnd() {
    Game::Instance->cinematicController->EndCinematic_Internal();
}

void Cinematic::OnCinematicEnd_hide() {
    Renderer::MainCamera& camera = *Renderer::LevelRenderer::Instance->mainCamera;
    camera.SetState(camera.gameOverState);
}

}  // namespace Vessa::Core
