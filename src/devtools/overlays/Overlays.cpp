/*
 * Assembles the overlay window in the top right corner, section by section. Each section makes
 * plain widgets and then adds the component that brings them to life, giving it references to the
 * widgets it reads or writes. A column layout stacks the sections, so the order of the calls is
 * the order on the screen.
 */
#include "devtools/overlays/Overlays.h"

#include "devtools/ToolWidgets.h"
#include "devtools/overlays/Instruments.h"
#include "devtools/overlays/PerformanceDisplay.h"
#include "devtools/overlays/SceneTools.h"

namespace Vessa {
namespace {

using namespace UI;
using namespace UI::Tools;

constexpr float WIDTH = 330;
// Two halves and the gap between them fill a row.
constexpr float HALF = (WIDTH - GAP) / 2;

Node& AddRow(Node& room) {
    Node& row = room.AddChild("row").Sized(WIDTH, ROW_HEIGHT);
    row.Add<RowLayout>(LayoutStyle{.spacing = Vec2(GAP), .alignment = Anchor::left});
    return row;
}

void AddTiming(Node& room) {
    Text& frameTime = AddCaption(room, "", {WIDTH, 24}, true);
    frameTime.node.Add<PerformanceDisplay>(&frameTime);

    Node& row = AddRow(room);
    Button& pause = AddAction(row, "pause", HALF, {});
    pause.node.Add<TimeControl>(pause, LabelOf(pause));
    Button& vSync = AddAction(row, "vSync", HALF, {});
    vSync.node.Add<VSyncSelector>(vSync, LabelOf(vSync));
}

void AddMemory(Node& room) {
    Node& row = AddRow(room);
    Button& query = AddAction(row, "Memory (MB)", HALF, {});
    Text& figures = AddCaption(row, "", {HALF, ROW_HEIGHT + 4});
    figures.node.name = "memory";
    row.Add<MemoryInfo>(query, figures);
}

void AddObjectTools(Node& room) {
    constexpr float BUTTON_WIDTH = 98;
    Node& row = AddRow(room);
    // The field takes what two buttons and two gaps leave of the row.
    TextInput& name = AddField(row, "objectName", WIDTH - 2 * (BUTTON_WIDTH + GAP));
    // This component and the next stand on the same row and share one name field, so a name typed
    // once serves both buttons.
    row.Add<SceneObjectToggle>(name, AddAction(row, "Toggle", BUTTON_WIDTH, {}));
    row.Add<SceneObjectDestroy>(name, AddAction(row, "Destroy", BUTTON_WIDTH, {}, ButtonStyle::danger));
}

void AddPicking(Node& room, Node& root) {
    Node& lines = AddGrid(room, "picked", {WIDTH, 104}, 1, 0);
    // Only the scrolling well of the grid is wanted here. The picked lines are a single text of
    // changing height, which a column can follow and fixed cells cannot. The grid layout is
    // switched off but must stay, because CellSize reads the width from it below.
    lines.Get<GridLayout>()->SetEnabled(false);
    lines.Add<ColumnLayout>(LayoutStyle{.alignment = Anchor::topLeft, .fitContent = true});
    Text& picked = AddCaption(lines, "", {CellSize(lines).x, 0});
    picked.fontSize = 14;
    // Hangs on the root and not in the room, where the column would lay it out. From there it can
    // be moved to any point of the screen.
    Node& marker = AddIcon(root, "ui_ring", 22, Theme::MADDER).node.Anchored(Anchor::bottomLeft);
    marker.pivot = Anchor::center;
    // Parked outside the bottom left corner until the first click: centred at (-22, -22), the ring
    // reaches no further than -11. As the first sibling it lies behind the window.
    marker.At(-marker.size).SetSiblingIndex(0);
    picked.node.Add<PickingInfo>(picked, &marker);
}

}  // namespace

void BuildOverlays(Node& root) {
    // The nine items add up to 438 in height, and the eight spaces of 5 between them bring that to
    // 478, which fits into 484. A new section needs a larger number here.
    Node& room = AddWindow(root, "Overlays", {WIDTH, 484});
    // AddWindow returns the room, so the panel to be moved is its parent.
    room.Parent()->Anchored(Anchor::topRight).At(-2, -2);
    room.Add<ColumnLayout>(LayoutStyle{.spacing = Vec2(5), .alignment = Anchor::top});
    const auto addTitle = [&room](const char* title) { AddCaption(room, title, {WIDTH, 22}, true); };

    AddTiming(room);
    AddMemory(room);
    addTitle("Object by name or path");
    AddObjectTools(room);
    addTitle("Sprites under the last click");
    AddPicking(room, root);
    addTitle("Canvases: object, component");
    AddGrid(room, "canvases", {WIDTH, 130}, 1, 30).Add<CanvasToggleList>();
}

}  // namespace Vessa
