#pragma once

#include <string>

#include "ui/Widgets.h"

/// Compact relatives of the builders in ui/Widgets.h. Their labels are shown as given, never translated,
/// and also name their nodes.
namespace Vessa::UI::Tools {

inline constexpr float ROW_HEIGHT = 38;
inline constexpr float GAP = Theme::Space::SMALL;

/// Places a widget by the distance of its top left corner from its parent's, right and down.
Node& Put(Node& widget, float right, float down);

/// Gives `root` a titled panel that stops the pointer and a button that hides `root`. Returns the room
/// inside, which is `size` large.
Node& AddWindow(Node& root, std::string title, Vec2 size);
/// A left-aligned text.
Text& AddCaption(Node& parent, std::string text, Vec2 box, bool bold = false);
Button& AddAction(Node& parent, std::string label, float width, Action onClick,
                  ButtonStyle style = ButtonStyle::secondary);
/// A button that stands for a place, with what is there written beneath its label.
Button& AddSlot(Node& parent, std::string label, std::string occupant, Vec2 size, Action onClick);
Toggle& AddSwitch(Node& parent, std::string label, float width);
TextInput& AddField(Node& parent, std::string name, float width);
Dropdown& AddChoice(Node& parent, std::string name, float width);
/// A sunken, scrolling grid of `columns` cells across. Returns the node to add the cells to.
Node& AddGrid(Node& parent, std::string name, Vec2 size, int columns, float rowHeight);
/// The size of one cell of such a grid.
Vec2 CellSize(const Node& grid);
/// The well around such a grid, by which it is placed.
Node& FrameOf(const Node& grid);

}  // namespace Vessa::UI::Tools
