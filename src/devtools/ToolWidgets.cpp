/*
 * Builds the small widgets of the developer tools out of the general ones and sets their sizes and
 * places. Fields and choices share one sunken well, whose text is made first and whose control is
 * then added to the well itself. Windows and grids return an inner node to fill, not their outer
 * frame, so a caller that wants to move the frame has to climb back up to it.
 */
#include "devtools/ToolWidgets.h"

namespace Vessa::UI::Tools {
namespace {

constexpr float WINDOW_MARGIN = 22;
constexpr float TITLE_HEIGHT = 40;
constexpr float FIELD_PADDING = 12;

// Returns the text and not the well. Callers reach the well as the text's parent, so nothing may
// be put between the two.
Text& AddFieldText(Node& parent, std::string name, float width) {
    Node& well = AddPanel(parent, std::move(name), {width, ROW_HEIGHT}, PanelStyle::lightInset);
    // Goes with the wrapping turned off below: a long line is cut at the edge of the well.
    well.Add<Clip>();
    Text& text = AddCaption(well, "", {width - 2 * FIELD_PADDING, ROW_HEIGHT});
    text.wrap = false;
    return text;
}

}  // namespace

// Works for any pivot by adding the distance from the top left corner to it. A widget of 100 by 40
// with a centred pivot, put 10 right and 20 down, lands at (60, -40). The size is read now, so it
// has to be set before the call.
Node& Put(Node& widget, float right, float down) {
    const Vec2 size = widget.size;
    widget.anchorMin = widget.anchorMax = Anchor::topLeft;
    return widget.At(Vec2(right, -down) + size * (widget.pivot - Anchor::topLeft));
}

Node& AddWindow(Node& root, std::string title, Vec2 size) {
    // The margin is added on both sides and the title once: a room of 680 by 196 gets a window of
    // 724 by 280.
    Node& window = AddPanel(root, "window", size + Vec2(2 * WINDOW_MARGIN) + Vec2(0, TITLE_HEIGHT));
    window.Add<HitArea>();
    Text& heading = AddCaption(window, std::move(title), {size.x - TITLE_HEIGHT, TITLE_HEIGHT}, true);
    heading.fontSize = Theme::FontSize::BUTTON;
    Put(heading.node, WINDOW_MARGIN, WINDOW_MARGIN - GAP);
    Button& close =
        AddIconButton(window, "ui_close", [&root] { root.SetActive(false); }, ButtonStyle::dark, 36);
    Put(close.node, WINDOW_MARGIN + size.x - close.node.size.x, WINDOW_MARGIN - GAP / 2);
    // Moved down by half the title's height, which leaves the plain margin below the room and the
    // margin plus the title above it.
    return window.AddChild("room").Sized(size).At(0, -TITLE_HEIGHT / 2);
}

Text& AddCaption(Node& parent, std::string text, Vec2 box, bool bold) {
    Text& caption =
        AddText(parent, "label",
                {.box = box, .size = Theme::FontSize::SMALL, .bold = bold, .alignment = Anchor::left});
    caption.text = std::move(text);
    return caption;
}

Button& AddAction(Node& parent, std::string label, float width, Action onClick, ButtonStyle style) {
    Button& button = AddButton(parent, "", std::move(onClick), {.style = style, .size = {width, ROW_HEIGHT}});
    // Copied here, since the label is moved into the text further down.
    button.node.name = label;
    button.node.Get<Image>()->borderScale = 0.7f;
    Text& text = LabelOf(button);
    text.node.size.x = width - 2 * FIELD_PADDING;
    text.text = std::move(label);
    return button;
}

Button& AddSlot(Node& parent, std::string label, std::string occupant, Vec2 size, Action onClick) {
    // Four units smaller than asked, so that slots in cells of that size do not touch.
    Node& slot = AddPanel(parent, label, size - Vec2(4), PanelStyle::lightSlot);
    const Vec2 line{size.x - 16, 20};
    Text& place = AddText(slot, "label", {.box = line, .size = Theme::FontSize::SMALL, .bold = true});
    place.text = std::move(label);
    place.node.At(0, 10);
    Text& name = AddText(slot, "occupant", {.box = line, .size = 14, .color = Theme::FADED_UMBER});
    name.text = std::move(occupant);
    name.wrap = false;
    name.node.At(0, -9).Add<Clip>();
    return slot.Add<Button>(std::move(onClick));
}

Toggle& AddSwitch(Node& parent, std::string label, float width) {
    constexpr float BOX = 28;
    Node& node = parent.AddChild(label).Sized(width, BOX);
    Node& box = AddIcon(node, "ui_checkbox_off", BOX).node.Anchored(Anchor::left);
    Node& tick = AddIcon(box, "ui_checkbox_on", BOX).node;
    // Without a label the box alone is left, in a node that is still `width` wide.
    if (!label.empty())
        AddCaption(node, std::move(label), {width - BOX - 4, BOX}).node.Anchored(Anchor::right);
    auto& toggle = node.Add<Toggle>(&tick);
    toggle.hoverScale = 1.02f;
    return toggle;
}

TextInput& AddField(Node& parent, std::string name, float width) {
    Text& text = AddFieldText(parent, std::move(name), width);
    // The input belongs to the well, not to the text inside it.
    return text.node.Parent()->Add<TextInput>(text);
}

Dropdown& AddChoice(Node& parent, std::string name, float width) {
    Text& text = AddFieldText(parent, std::move(name), width);
    Node& well = *text.node.Parent();
    AddIcon(well, "ui_arrow_down", 22).node.Anchored(Anchor::right).At(-GAP, 0);
    auto& dropdown = well.Add<Dropdown>(text);
    dropdown.listColor = Theme::UMBER;
    dropdown.listTextColor = Theme::IVORY;
    return dropdown;
}

Node& AddGrid(Node& parent, std::string name, Vec2 size, int columns, float rowHeight) {
    Node& well = AddPanel(parent, std::move(name), size, PanelStyle::lightInset);
    Node& cells = well.AddChild("view").Stretched(GAP, GAP).Add<ScrollView>(Theme::TERRACOTTA).content;
    // One more gap on the right keeps the cells clear of the scroll bar.
    const Vec2 cell{(size.x - 3 * GAP) / static_cast<float>(columns), rowHeight};
    cells.Add<GridLayout>(cell, columns, LayoutStyle{.alignment = Anchor::topLeft, .fitContent = true});
    return cells;
}

Vec2 CellSize(const Node& grid) {
    // Expects the node that AddGrid returned, since the layout is used without a check.
    return grid.Get<GridLayout>()->cellSize;
}

Node& FrameOf(const Node& grid) {
    // Climbs from the cells to the scroll view and from there to the well, so it depends on the
    // nesting that AddGrid sets up.
    return *grid.Parent()->Parent();
}

}  // namespace Vessa::UI::Tools
