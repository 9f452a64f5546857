#include "ui/controls/InfoPanel.h"

#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 PADDING{20, 11};
constexpr float LINE_GAP = 2;
constexpr float SLIDE_START_Y = 10;
constexpr float SLIDE_DURATION = 0.15f;
/// Descriptions mark their small print as size 32, so the lines are set large and drawn reduced.
constexpr float TEXT_SCALE = 0.55f;

Text& AddLine(Node& plate, std::string name, float size, Color color) {
    const float width = (plate.size.x - 2 * PADDING.x) / TEXT_SCALE;
    Text& line =
        AddText(plate, std::move(name), {.box = {width, 0}, .size = size / TEXT_SCALE, .color = color});
    line.node.Anchored(Anchor::top).Scaled(TEXT_SCALE);
    return line;
}

void ShowLine(Text& line, std::optional<std::string> content) {
    line.node.SetActive(content.has_value());
    if (content) line.text = std::move(*content);
}

}  // namespace

InfoPanel& InfoPanel::Create(Node& parent, float width, Entrance entrance) {
    return parent.AddChild("infoPanel").Hidden().Add<InfoPanel>(width, entrance);
}

InfoPanel::InfoPanel(float width, Entrance entrance)
    : plate(AddPanel(node, "plate", {width, 48}, PanelStyle::tooltip).Anchored(Anchor::top)),
      textLine1(AddLine(plate, "line1", Theme::FontSize::BODY, Theme::IVORY)),
      textLine2(AddLine(plate, "line2", 17.5f, Theme::OCHRE)),
      textLine3(AddLine(plate, "line3", 17.5f, Theme::PALE_LAPIS)),
      _entrance(entrance) {
    node.hittable = false;
    textLine3.bold = true;
}

void InfoPanel::SetData(std::string text1, std::optional<std::string> text2, std::optional<std::string> text3,
                        bool line3Blue) {
    textLine1.text = std::move(text1);
    ShowLine(textLine2, std::move(text2));
    ShowLine(textLine3, std::move(text3));
    textLine3.color = line3Blue ? Theme::PALE_LAPIS : Theme::PALE_MADDER;
    FitPlate();
    SetEnabled(true);
}

void InfoPanel::SetEnabled(bool enabled) {
    node.SetActive(enabled);
    if (!enabled || _entrance != Entrance::slide) return;
    _slide.Kill();
    plate.position.y = SLIDE_START_Y;
    _slide = Tweens::MoveY(plate, 0, SLIDE_DURATION);
}

void InfoPanel::FitPlate() {
    float depth = PADDING.y;
    for (const Text* line : {&textLine1, &textLine2, &textLine3}) {
        if (!line->node.ActiveSelf() || line->text.empty()) continue;
        line->node.size.y = 0;
        line->node.size.y = std::ceil(line->PreferredSize().y);
        line->node.position.y = -depth;
        depth += line->node.size.y * TEXT_SCALE + LINE_GAP;
    }
    const float needed = depth - LINE_GAP + PADDING.y;
    plate.size.y = std::max(needed, minHeight);
    for (const Text* line : {&textLine1, &textLine2, &textLine3})
        line->node.position.y -= (plate.size.y - needed) / 2;
}

}  // namespace Vessa::UI
