#include "ui/controls/InfoPanel.h"

#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 PADDING{20, 11};
constexpr float STRIP_PADDING_Y = 7;
/// In a strip, a third line that needs no more than this share of the width goes beside the others.
constexpr float ASIDE_SHARE = 0.25f;
/// A line up to this much too long is shrunk, since breaking it would leave a word or two on their own.
constexpr float NEARLY_FITS = 1.15f;
constexpr float LINE_GAP = 2;
constexpr float SLIDE_START_Y = 10;
constexpr float SLIDE_DURATION = 0.15f;
/// Descriptions mark their small print as size 32, so the lines are set large and drawn reduced.
constexpr float TEXT_SCALE = 0.55f;

Text& AddLine(Node& plate, std::string name, float size, Color color) {
    Text& line = AddText(plate, std::move(name), {.box = {0, 0}, .size = size / TEXT_SCALE, .color = color});
    line.minFontSize /= TEXT_SCALE;
    line.node.Anchored(Anchor::top).Scaled(TEXT_SCALE);
    return line;
}

void ShowLine(Text& line, std::optional<std::string> content) {
    line.node.SetActive(content.has_value());
    if (content) line.text = std::move(*content);
}

bool IsShown(const Text& line) {
    return line.node.ActiveSelf() && !line.text.empty();
}

float UnwrappedWidth(Text& line) {
    line.node.size = Vec2(0);
    return IsShown(line) ? std::ceil(line.PreferredSize().x * TEXT_SCALE) + 1 : 0;
}

/// Breaks the line at a width and gives its height.
float Wrap(Text& line, float width) {
    line.node.size = {width / TEXT_SCALE, 0};
    line.node.size.y = std::ceil(line.PreferredSize().y);
    return line.node.size.y * TEXT_SCALE;
}

/// The same, but shrinks the line rather than break it, as long as it stays readable.
float Squeeze(Text& line, float width) {
    line.node.size = Vec2(0);
    line.node.size = {width / TEXT_SCALE, std::ceil(line.PreferredSize().y)};
    return line.Overflows() ? Wrap(line, width) : line.node.size.y * TEXT_SCALE;
}

}  // namespace

InfoPanel& InfoPanel::Create(Node& parent, float width, Style style) {
    return parent.AddChild("infoPanel").Hidden().Add<InfoPanel>(width, style);
}

InfoPanel::InfoPanel(float width, Style style)
    : plate(AddPanel(node, "plate", {width, 48}, PanelStyle::tooltip).Anchored(Anchor::top)),
      textLine1(AddLine(plate, "line1", Theme::FontSize::BODY, Theme::IVORY)),
      textLine2(AddLine(plate, "line2", 17.5f, Theme::OCHRE)),
      textLine3(AddLine(plate, "line3", 17.5f, Theme::PALE_LAPIS)),
      _maxWidth(width),
      _style(style) {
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

void InfoPanel::AddRemark(std::string remark) {
    if (!node.ActiveSelf()) return SetData(std::move(remark));
    ShowLine(textLine2, std::move(remark));
    FitPlate();
    SetEnabled(true);
}

void InfoPanel::SetEnabled(bool enabled) {
    node.SetActive(enabled);
    if (!enabled || _style != Style::strip) return;
    _slide.Kill();
    plate.position.y = SLIDE_START_Y;
    _slide = Tweens::MoveY(plate, 0, SLIDE_DURATION);
}

void InfoPanel::FitPlate() {
    const bool strip = _style == Style::strip;
    const float room = _maxWidth - 2 * PADDING.x;
    const float thirdWidth = UnwrappedWidth(textLine3);
    const bool aside = strip && thirdWidth > 0 && thirdWidth <= room * ASIDE_SHARE;
    const float asideWidth = aside ? thirdWidth + PADDING.x : 0;

    std::vector<Text*> stacked{&textLine1, &textLine2};
    if (!aside) stacked.push_back(&textLine3);
    std::erase_if(stacked, [](const Text* line) { return !IsShown(*line); });

    float width = strip ? 0 : room;
    for (Text* line : stacked) width = std::max(width, UnwrappedWidth(*line));
    width = std::min(width, room - asideWidth);
    float height = -LINE_GAP;
    // A popup has room for three lines and no more.
    const bool full = !strip && stacked.size() == 3;
    for (Text* line : stacked) {
        const bool squeezed = full || UnwrappedWidth(*line) <= width * NEARLY_FITS;
        height += (squeezed ? Squeeze(*line, width) : Wrap(*line, width)) + LINE_GAP;
    }
    plate.Sized(width + asideWidth + 2 * PADDING.x,
                std::max(minHeight, height + 2 * (strip ? STRIP_PADDING_Y : PADDING.y)));

    float depth = (plate.size.y - height) / 2;
    for (Text* line : stacked) {
        line->node.At(-asideWidth / 2, -depth);
        depth += line->node.size.y * TEXT_SCALE + LINE_GAP;
    }
    if (aside) textLine3.node.At((width + PADDING.x) / 2, (Wrap(textLine3, thirdWidth) - plate.size.y) / 2);
}

}  // namespace Vessa::UI
