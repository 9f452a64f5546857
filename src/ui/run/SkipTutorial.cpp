/*
 * Counts frames of holding up to a full bar and raises an event there. Letting go drains the bar
 * at the same rate.
 */
#include "ui/run/SkipTutorial.h"

#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 SIZE{230, 44};
constexpr int FULL = 300;
// FULL must be a multiple of this, so that the count lands exactly on 0 and on FULL. 300 / 5 gives
// 60 frames to fill.
constexpr int STEP_PER_FRAME = 5;

Image& AddBar(Node& parent) {
    AddPanel(parent.Sized(SIZE), "plate", SIZE, PanelStyle::tooltip);
    Image& bar = parent.AddChild("bar").Stretched(6, 6).Add<Image>(Theme::TERRACOTTA);
    bar.fill = Image::Fill::fromLeft;
    bar.fillAmount = 0;
    return bar;
}

}  // namespace

SkipTutorial::SkipTutorial() : _bar(AddBar(node)) {
    node.Add<HitArea>();
    AddLabel(node, "Tutorial_skip",
             {.box = SIZE - Vec2(20, 12), .size = Theme::FontSize::SMALL, .color = Theme::IVORY});
}

void SkipTutorial::OnDisable() {
    _press = false;
    SetProgress(0);
}

void SkipTutorial::Update() {
    if (!_press) {
        if (_progress > 0) SetProgress(_progress - STEP_PER_FRAME);
    } else if (_progress < FULL) {
        SetProgress(_progress + STEP_PER_FRAME);
    } else {
        // Reset before the event, so holding on does not raise it again without a new press.
        _press = false;
        SetProgress(0);
        skip();
    }
}

void SkipTutorial::SetProgress(int progress) {
    _progress = progress;
    _bar.fillAmount = static_cast<float>(progress) / FULL;
}

}  // namespace Vessa::UI
