/*
 * Plays a fixed span of animation in place of a video and reports it through the same events.
 * `Play` stops the game's time and sends `shown`, `Update` counts real seconds, and `End` restores
 * the time and sends the closing events. The node is active just while a video plays, which is how
 * others can tell that it is busy.
 */
#include "platform/desktop/Interlude.h"

#include <cmath>

#include "ui/Widgets.h"

namespace Vessa {
namespace {

using namespace UI;

constexpr float FADE_DURATION = 0.2f;
constexpr float FIGURE_SPACING = 190;
constexpr float PARADE_SPEED = 120;
constexpr float HOPS_PER_SECOND = 2.4f;
constexpr float HOP_HEIGHT = 16;
constexpr float HALF_TURN = 3.14159f;

}  // namespace

Interlude::Interlude() {
    AddBackdrop(node, Theme::UMBER);
    Node& band = node.AddChild("band").Sized(SCREEN_SIZE.x, 260).At(0, 50);
    band.Add<Image>(Theme::TERRACOTTA);
    for (const float y : {-154.0f, 154.0f})
        AddPicture(band, "ui_band_meander", {SCREEN_SIZE.x, 40}, Theme::OCHRE).node.At(0, y);

    _parade = &band.AddChild("parade");
    // Each name serves as both the node's name and the address of its sprite.
    for (const char* figure :
         {"skelet", "bull", "dog", "archer", "goldenSheep", "thief", "snake", "rabbit", "mouseKing"}) {
        _parade->AddChild(figure).Scaled(1.25f).Add<SpriteRenderer>(std::string_view(figure));
    }

    AddLabel(node, "Interlude_caption",
             {.box = {900, 44}, .size = Theme::FontSize::HEADING, .color = Theme::IVORY})
        .node.At(0, -170);
    Node& bar = AddPicture(node, "ui_bar_frame", {560, 32}).node.At(0, -230);
    _progress = &AddPicture(bar, "ui_bar_fill", Vec2(0), Theme::OCHRE);
    _progress->node.Stretched(6, 6);
    _progress->fill = Image::Fill::fromLeft;

    closeButton = &AddIconButton(node, "ui_close", [this] { End(false); });
    closeButton->node.Anchored(Anchor::topRight).At(-Theme::Space::LARGE, -Theme::Space::LARGE);
}

// Must not be called while a video is playing: the saved time scale would then be 0, and `End`
// would leave the game stopped. `shown` is sent last, when the state is complete.
void Interlude::Play(std::function<void(VideoEvent)> listener) {
    _listener = std::move(listener);
    _elapsed = 0;
    _timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    node.SetActive(true);
    Tweens::Fade(node, 1, FADE_DURATION).From(0.0f).RealTime();
    ShowProgress();
    _listener(VideoEvent::shown);
}

void Interlude::Update() {
    // Scaled time stands still here, so only the real delta can bring the video to its end.
    _elapsed += Time::RealDelta();
    ShowProgress();
    if (_elapsed >= DURATION) End(true);
}

// Derives the whole picture from `_elapsed`, so nothing accumulates from frame to frame. The first
// figure starts at x = -560 and the ninth at 960; after 3 seconds both have moved 360 to the left.
// The absolute sine makes each half turn one hop, and 0.37 of a hop between neighbours keeps them
// out of step.
void Interlude::ShowProgress() {
    _progress->fillAmount = _elapsed / DURATION;
    float place = 0;
    for (Node* figure : _parade->Children()) {
        const float swing = std::sin((_elapsed * HOPS_PER_SECOND + place * 0.37f) * HALF_TURN);
        figure->At(-560 + place * FIGURE_SPACING - _elapsed * PARADE_SPEED,
                   -104 + std::abs(swing) * HOP_HEIGHT);
        figure->rotation = swing * 4;
        ++place;
    }
}

// Time and visibility are restored before the listener runs, so it finds the game as it was before
// the video. The close button passes false, which sends `closed` without `completed`; a full
// viewing sends both, in that order.
void Interlude::End(bool watched) {
    Time::SetScale(_timeScaleBefore);
    node.SetActive(false);
    if (watched) _listener(VideoEvent::completed);
    _listener(VideoEvent::closed);
}

}  // namespace Vessa
