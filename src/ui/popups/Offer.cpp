/*
 * Lays out the parts of an offer: a prompt at the top, a row of items and an info panel near the
 * foot. The row is measured from the items it holds, so FitRow runs after they are added, and
 * again when one is switched on or off.
 */
#include "ui/popups/Offer.h"

#include "ui/controls/InfoPanel.h"

namespace Vessa::UI::Offer {
namespace {

constexpr float SIDE_MARGIN = 50;
constexpr float PROMPT_DEPTH = 54;
constexpr float INFO_TOP = 204;
constexpr float INFO_HEIGHT = 92;
constexpr float MAX_ROW_SCALE = 1.08f;

}  // namespace

Text& AddPrompt(Node& content, std::string key) {
    Text& prompt = AddLabel(content, std::move(key),
                            {.box = {content.size.x - 4 * SIDE_MARGIN, 34}, .size = 22, .bold = true});
    prompt.node.Anchored(Anchor::top).At(0, -PROMPT_DEPTH);
    return prompt;
}

Node& AddRow(Node& content, float spacing) {
    Node& row = content.AddChild("row").At(0, 50).Sized(content.size.x - 2 * SIDE_MARGIN, 224);
    row.Add<RowLayout>(LayoutStyle{.spacing = Vec2(spacing)});
    return row;
}

void FitRow(Node& row) {
    auto& layout = *row.Get<RowLayout>();
    // Starts one spacing below 0, so that n items count n - 1 gaps.
    float width = -layout.style.spacing.x;
    for (const Node* item : row.Children()) {
        if (item->ActiveSelf()) width += item->size.x + layout.style.spacing.x;
    }
    const float room = row.Parent()->size.x - 2 * SIDE_MARGIN;
    // A content 1000 wide leaves a room of 900. Items of 1200 shrink to 0.75; items of 640 count
    // as 900 / 1.08, about 833, so the scale stops at 1.08.
    row.size.x = std::max(width, room / MAX_ROW_SCALE);
    row.Scaled(room / row.size.x);
    layout.Arrange();
}

InfoPanel& AddInfoPanel(Node& content) {
    const float width = std::min(content.size.x - 2 * SIDE_MARGIN, 900.0f);
    // Turns a height above the lower edge into one from the centre: 204 in a content 500 high
    // gives -46.
    const float top = INFO_TOP - content.size.y / 2;
    Node& well = AddPanel(content, "hint", {width - 4, INFO_HEIGHT - 4}, PanelStyle::lightInset)
                     .At(0, top - INFO_HEIGHT / 2);
    AddLabel(well, "Window_pointToRead", {.box = {width - 40, 32}, .size = 18, .color = Theme::FADED_UMBER});
    InfoPanel& panel = InfoPanel::Create(content, width);
    panel.node.At(0, top);
    panel.minHeight = INFO_HEIGHT;
    return panel;
}

Button& WithPlaceholder(Button& confirm) {
    const Node& button = confirm.node;
    // A little smaller, so that it stays covered while the button is pressed.
    Node& placeholder =
        AddPicture(*button.Parent(), "ui_button_disabled", button.size - Vec2(16, 6), WHITE.WithAlpha(0.45f))
            .node;
    // Copied once, so the button must have its place before this call.
    placeholder.SetLocalPosition(button.LocalPosition() + button.LocalRect().Center());
    // Takes the button's own index, which puts it behind the button.
    placeholder.SetSiblingIndex(button.SiblingIndex());
    // A button's node is named after its text key.
    AddLabel(placeholder, button.name,
             {.box = placeholder.size - Vec2(44, 8), .color = Theme::FADED_UMBER, .bold = true})
        .node.At(0, 2);
    return confirm;
}

}  // namespace Vessa::UI::Offer
