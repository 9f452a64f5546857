/*
 * Keeps the slots on the screen in the order of the model's rows. InitLevel places the grid and
 * builds each column's fixed cells, which take the pointer, and its movable slots, which carry the
 * views. Afterwards a slot is found by its index in the column's `containers`, so that list must
 * follow each change of the model, with an empty entry for a row that has no view. Pulling,
 * inserting and removing only edit the list; the slots they displace start walking when
 * MonstersMoveForward or UpdateMonsterRendererContainersPosition is called.
 */
#include "render/board/BoardRenderer.h"

#include "core/rules/Board.h"
#include "engine/scene/Require.h"
#include "flow/Game.h"
#include "foundation/Utility.h"
#include "render/Effects.h"
#include "render/board/BoardCell.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/effects/AnimationTrigger.h"
#include "render/monsters/WallRenderers.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

// One entry of the table below: where the grid stands, the largest scale it may have, and its
// sideways stretch.
struct GridPlacement {
    Vec2 position;
    float scale;
    /// Draws the grid out sideways, where a floor of many lanes leaves the screen's width unused.
    float spread;
};

/// By the number of columns: as large as fits between the horizon and the hand.
constexpr std::array<GridPlacement, 7> GRID_PLACEMENTS{{
    {{-2.2f, -0.7f}, 1.3f, 1},
    {{-2.2f, -0.7f}, 1.3f, 1},
    {{-2.35f, 0.0f}, 1.3f, 1},
    {{-2.45f, 0.8f}, 1.16f, 1.04f},
    {{-2.5f, 1.2f}, 0.92f, 1.17f},
    {{-2.6f, 1.47f}, 0.78f, 1.3f},
    {{-2.6f, 1.5f}, 0.63f, 1.4f},
}};
/// No visible slot stands further right.
constexpr float GRID_RIGHT_LIMIT = 5.7f;

/// Tolvar bulges out behind the last row, and can be clicked there too.
constexpr float TOLVAR_ROWS_DEEP = 2.5f;

/// The pointer aims at bodies, not at feet: the areas tile the board at the height of the figures, and
/// those of the outer lanes reach further.
std::vector<Vec2> CellHitShape(bool firstLane, bool lastLane, float rowsDeep) {
    constexpr Vec2 ALONG = BoardRenderer::CELL_POS;
    // The vertical distance between neighbouring lanes, measured at the same x. Going 0.5175 along
    // a row rises by about 0.056, and the next lane lies 1.11 lower, which makes 1.166. A sideways
    // spread stretches both x values alike and leaves this height as it is.
    constexpr float LANE_HEIGHT = BoardRenderer::COL_POS.x * ALONG.y / ALONG.x - BoardRenderer::COL_POS.y;
    constexpr float BELOW_FEET = 0.16f;
    constexpr float OUTER_MARGIN = 0.25f;
    // A middle lane reaches from -0.16 to about 1.006, so its lower edge meets the upper edge of
    // the next lane. Lanes run downwards: the first has free space above it and the last below.
    const Vec2 bottom{0, -BELOW_FEET - (lastLane ? OUTER_MARGIN : 0)};
    const Vec2 top{0, LANE_HEIGHT - BELOW_FEET + (firstLane ? OUTER_MARGIN : 0)};
    // Half a cell before the cell's origin. With `rowsDeep` 1 the area ends half a cell behind it,
    // with 2.5 two cells behind it.
    const Vec2 front = ALONG * -0.5f;
    const Vec2 back = front + ALONG * rowsDeep;
    return {bottom + front, bottom + back, top + back, top + front};
}

constexpr std::string_view DEFAULT_VIEW = "defaultMonster";

// The special renderer goes before the variant's base, and that before the monster's own name.
// Only the first key that is not empty is looked up: if it has no template, the default view is
// used and the other keys are not tried.
std::string_view GetMonsterRendererTemplate(const Monster& monster) {
    const std::string& key = !monster.specialRenderer.empty() ? monster.specialRenderer
                             : !monster.variantOf.empty()     ? monster.variantOf
                                                              : monster.name;
    // The result may point into the monster's own string, so it must be used while the monster
    // lives.
    return Assets::Find<Template>(key) ? std::string_view(key) : DEFAULT_VIEW;
}

/// When it throws, it leaves nothing behind in the slot.
MonsterRenderer& BuildView(std::string_view address, Node& slot, const MonsterPtr& monster, int column) {
    Node& root = Templates::Instantiate(address, slot);
    try {
        auto& view = Require<MonsterRenderer>(root);
        view.SetData(monster, column);
        return view;
    } catch (...) {
        // Clears the slot, so that CreateView can put the default view into the same one.
        root.Hidden().Destroy();
        throw;
    }
}

}  // namespace

void BoardRenderer::CloudAnim::StartAnim(Node& parent) const {
    // A cloud without a template is allowed and simply does not appear.
    if (!_template) return;
    Node& cloud = _template->Instantiate(parent);
    // The trigger belongs to the cloud, so the captured reference is still good whenever it fires.
    Require<AnimationTrigger>(cloud).listeners.Add([&cloud] { cloud.Destroy(); });
}

BoardRenderer::BoardRenderer()
    : monsterCellsTransform(node.AddChild("grid")),
      tolvarHelp(&Require<Animator>(Templates::Instantiate("tolvarHelp", node).Hidden())),
      defaultMonsterMaterial(Assets::Get<Material>("monster")),
      petrifiedMonsterMaterial(Assets::Get<Material>("petrified")) {}

Task<bool> BoardRenderer::InitLevel(const Level* level) {
    tolvarHelp->node.SetActive(false);
    _targetedCells.clear();
    // The columns hold plain pointers to nodes and cells of the old grid, so they are dropped
    // before those are destroyed.
    _columns.clear();
    monsterCellsTransform.DestroyChildren();

    const Floor& floor = *Game::Instance->run->CurrentFloor();
    // Sets `_spread`, on which the positions of all lanes, cells and slots depend, and so has to
    // come before the first AddColumn.
    PlaceGrid(floor);
    for (int i = 0; i < std::ssize(level->columns); ++i) {
        AddColumn(floor);
        // Taken by value, since the loop keeps its place in the column across a co_await.
        const Level::Column monsters = level->columns[static_cast<std::size_t>(i)];
        for (int j = 0; const MonsterPtr& monster : monsters) {
            // The rest of Tolvar's bulk has no view of its own.
            if (monster && monster->name != "tolvar2") {
                co_await InstantiateMonsterRenderer(i, j, monster);
            } else {
                // The empty entry keeps the index equal to the row for the monsters behind it.
                Column(i).containers.emplace_back();
            }
            ++j;
        }
    }
    co_return true;
}

void BoardRenderer::PlaceGrid(const Floor& floor) {
    // The number of columns is the index, and floors with more than six share the last entry.
    const auto entry = std::min(static_cast<std::size_t>(floor.size), GRID_PLACEMENTS.size() - 1);
    const auto [position, scale, spread] = GRID_PLACEMENTS[entry];
    _spread = {spread, 1};
    // Measured to row `action + 1` of the last lane, the furthest one that
    // MonsterRendererContainer::Visible lets show.
    const float width = ColumnPosition(floor.size - 1).x + RowPosition(floor.action + 1).x;
    // The table's scale holds unless the grid would pass the right limit. With three columns and
    // `action` 3 the width is about 6.60 and 8.15 / 6.60 = 1.24, so 1.16 stays; with `action` 4
    // the width is 7.98 and the scale drops to 1.02.
    monsterCellsTransform.At(position).Scaled(std::min(scale, (GRID_RIGHT_LIMIT - position.x) / width));
}

void BoardRenderer::AddColumn(const Floor& floor) {
    const int i = static_cast<int>(_columns.size());
    Node& lane = monsterCellsTransform.AddChild(fmt::format("column {}", i)).At(ColumnPosition(i));
    Node& cells = lane.AddChild("cells");
    BoardColumn& column = _columns.emplace_back();
    column.monsters = &lane.AddChild("monsters");
    // Only the acting rows get cells. Slots may stand further back, where GetMonsterCell gives
    // null.
    for (int j = 0; j < floor.action; ++j) {
        Node& cell = Templates::Instantiate("boardCell", cells).At(RowPosition(j));
        cell.scale = _spread;
        // Undoes the stretch of the cell, so that the reticle keeps its proportions on a wide
        // grid.
        cell.Require("reticle").scale /= _spread;
        cell.name = fmt::format("cell ({}, {})", i, j);
        const MonsterPtr monster = GameUtil::MonsterAt({i, j});
        const bool tolvarBehind =
            monster && monster->family == Monster::Family::tolvar && j == floor.action - 1;
        // The area is fixed here from the model as it is now; a monster that comes later does not
        // change it.
        cell.Add<HitArea>(CellHitShape(i == 0, i == floor.size - 1, tolvarBehind ? TOLVAR_ROWS_DEEP : 1));
        column.cells.push_back(&cell.Add<BoardCell>());
        column.cells.back()->SetData(i, j);
    }
}

MonsterRenderer& BoardRenderer::CreateView(MonsterRendererContainer& slot, const MonsterPtr& monster,
                                           Vector2I cell) {
    slot.node.name = fmt::format("{} ({}, {})", monster->name, cell.x, cell.y);
    MonsterRenderer* view = nullptr;
    try {
        view = &BuildView(GetMonsterRendererTemplate(*monster), slot.node, monster, cell.x);
    } catch (const std::exception& problem) {
        Log::Error("The view of {} cannot be built: {}", monster->name, problem.what());
        // The second and last attempt: if the default view fails too, the exception goes to the
        // caller and the slot is left without a view.
        view = &BuildView(DEFAULT_VIEW, slot.node, monster, cell.x);
    }
    // Only now, because Init asks whether the slot is visible, which depends on the monster of its
    // view.
    slot.Init(*view);
    return *view;
}

// Views are made at once, although callers may wait: the lists then never lag behind the model.
Task<MonsterRendererContainer*> BoardRenderer::InstantiateMonsterRenderer(int i, int j, MonsterPtr monster,
                                                                          bool destroyedByTolvar,
                                                                          bool setInsteadOfInsert) {
    auto& slot = Column(i).monsters->AddChild("slot").Add<MonsterRendererContainer>();
    if (!destroyedByTolvar) {
        auto& slots = Column(i).containers;
        const auto row = static_cast<std::size_t>(j);
        // Fills the gap up to the row with empty entries. For a list of two and `j` 4, inserting
        // first grows it to four and then adds the slot as the fifth; setting grows it to five and
        // writes the last. For `j` 1 inserting pushes the old row 1 back, while setting overwrites
        // it.
        slots.resize(std::max(slots.size(), setInsteadOfInsert ? row + 1 : row));
        if (setInsteadOfInsert) {
            slots[row] = slot;
        } else {
            slots.emplace(slots.begin() + j, slot);
        }
    }
    CreateView(slot, monster, {i, j});
    // After CreateView, since the jump also shows or hides the slot by the row of the view's
    // monster. Slots pushed back by the insertion are not moved here.
    slot.SetBasePosition(RowPosition(j), i, j);
    co_return &slot;
}

Task<MonsterRenderer*> BoardRenderer::ReplaceMonsterRenderer(int i, int j, MonsterPtr monster,
                                                             bool destroyPreviousRenderer) {
    MonsterRendererContainer* slot = GetMonsterRendererContainer(i, j);
    // Sets the entry instead of inserting, so the rows behind keep their index. A view made this
    // way gets no "Appear" trigger.
    if (!slot) co_return (co_await InstantiateMonsterRenderer(i, j, monster, false, true))->monsterRenderer;

    // The old view is dealt with first, because CreateView points the slot's handle at the new
    // one. The slot itself stays, and with it any walk in progress.
    if (MonsterRenderer* previous = slot->monsterRenderer) {
        if (destroyPreviousRenderer) {
            previous->LeaveBehind("puff_change");
            previous->node.Hidden().Destroy();
        } else if (!Effects::HasCloudDeath(slot->node)) {
            // No cloud is going to take the dead monster away.
            previous->Vanish();
            previous->DestroyMonsterRenderer();
        }
    }
    MonsterRenderer& view = CreateView(*slot, monster, {i, j});
    view.animator->SetTrigger("Appear");
    // The new sprites have not been given the order of this row yet; Init does not do it.
    slot->UpdateOrderInLayer(i, j);
    co_return &view;
}

void BoardRenderer::UpdateBasePosition(int i, int j, bool tween) {
    MonsterRendererContainer* slot = GetMonsterRendererContainer(i, j);
    if (!slot) return;
    if (tween) {
        slot->DoBasePosition(RowPosition(j), i, j);
    } else {
        slot->SetBasePosition(RowPosition(j), i, j);
    }
}

void BoardRenderer::MonstersMoveForward() {
    // Expects the lists in their new order already. A slot whose place has not changed does not
    // walk.
    for (int i = 0; i < std::ssize(_columns); ++i) UpdateMonsterRendererContainersPosition(i, 0);
    RefreshReachableCells();
}

void BoardRenderer::UpdateMonsterRendererContainersPosition(int x, int startY) {
    // Column throws for a column that does not exist, unlike the getters below, which answer null.
    for (int j = startY; j < std::ssize(Column(x).containers); ++j) UpdateBasePosition(x, j, true);
}

void BoardRenderer::SwitchPositions(int col, int index1, int index2) {
    auto& slots = Column(col).containers;
    // Both rows must be in the list, or `at` throws. Either may be empty, as the updates below
    // skip an empty slot.
    std::swap(slots.at(static_cast<std::size_t>(index1)), slots.at(static_cast<std::size_t>(index2)));
    UpdateBasePosition(col, index1, true);
    UpdateBasePosition(col, index2, true);
}

void BoardRenderer::SpecialSwitchPositions(int col) {
    auto& slots = Column(col).containers;
    // A, B, C becomes B, empty, C. No slot walks yet, and the one that was in row 0 is dropped
    // from the list but not destroyed here.
    slots.at(0) = std::exchange(slots.at(1), nullptr);
}

void BoardRenderer::PullMonsterRenderer(int col, int index) {
    auto& slots = Column(col).containers;
    // Brings one slot to the front and moves those before it back by one: with index 2, A, B, C, D
    // becomes C, A, B, D. An index past the end changes nothing.
    if (index < std::ssize(slots))
        std::rotate(slots.begin(), slots.begin() + index, slots.begin() + index + 1);
}

void BoardRenderer::RemoveMonster(Vector2I coords, bool tolvarFloor) {
    auto& slots = Column(coords.x).containers;
    if (coords.y < 0 || coords.y >= std::ssize(slots)) return;
    const auto entry = slots.begin() + coords.y;
    if (*entry) (*entry)->node.Destroy();
    if (tolvarFloor) {
        *entry = nullptr;
    } else {
        // The rows behind move up by one in the list, but stay where they are on the screen until
        // their positions are updated.
        slots.erase(entry);
    }
}

void BoardRenderer::DisableMonster(Vector2I coords) {
    if (auto* slot = GetMonsterRendererContainer(coords)) DisableMonster(*slot);
}

void BoardRenderer::DisableMonster(MonsterRendererContainer& container) {
    // The shield hangs on the slot and not on the view, so it is removed even when the view is
    // already gone. The slot stays in the list.
    container.RemoveBatShield();
    if (container.monsterRenderer) DisableMonster(*container.monsterRenderer);
}

void BoardRenderer::DisableMonster(MonsterRenderer& renderer) {
    renderer.Vanish();
}

void BoardRenderer::PunchMonster(Vector2I coords) {
    if (auto* slot = GetMonsterRendererContainer(coords)) slot->Punch();
}

void BoardRenderer::SetThreat(Vector2I coords, bool monsterWillPlay) const {
    // Monsters behind the acting rows have no cell, and the call passes over them.
    if (BoardCell* cell = GetMonsterCell(coords.x, coords.y)) {
        cell->animator->SetBool("MonsterWillPlay", monsterWillPlay);
    }
}

void BoardRenderer::ClearThreats() const {
    for (const BoardCell* cell : AllCells()) SetThreat(cell->Coords(), false);
}

void BoardRenderer::UpdateTreasureWallMonsterRenderers() {
    for (const BoardColumn& column : _columns) {
        for (const auto& slot : column.containers) {
            if (!slot) continue;
            // Gives null for other kinds of view and for a slot without one.
            if (auto* wall = dynamic_cast<TreasureWallMonsterRenderer*>(slot->monsterRenderer.Get()))
                wall->UpdateAll();
        }
    }
}

MonsterRendererContainer* BoardRenderer::GetMonsterRendererContainer(int i, int j) const {
    if (i < 0 || j < 0 || i >= std::ssize(_columns)) return nullptr;
    const auto& slots = _columns[static_cast<std::size_t>(i)].containers;
    // Null means either that the row is past the end or that its entry is empty; callers cannot
    // tell the two apart.
    return j < std::ssize(slots) ? slots[static_cast<std::size_t>(j)].Get() : nullptr;
}

MonsterRendererContainer* BoardRenderer::FindMonsterRendererContainer(const Monster* monster) const {
    for (const BoardColumn& column : _columns) {
        for (const auto& slot : column.containers) {
            // Compares the monsters that the views show and does not ask the model, so a monster
            // that has already left the model is found as long as its view stands.
            if (slot && slot->monsterRenderer && slot->monsterRenderer->monster.get() == monster) return slot;
        }
    }
    return nullptr;
}

BoardCell* BoardRenderer::GetMonsterCell(int i, int j) const {
    if (i < 0 || j < 0 || i >= std::ssize(_columns)) return nullptr;
    const auto& cells = _columns[static_cast<std::size_t>(i)].cells;
    return j < std::ssize(cells) ? cells[static_cast<std::size_t>(j)] : nullptr;
}

BoardCell* BoardRenderer::GetCellAt(int i, int j, const Floor& floor) const {
    // The column is checked even for Vessa's cell: (1, -1) gives that cell, but (-1, -1) gives
    // null. CellOrPlayer accepts `PLAYER_CELL` alone.
    if (i < 0 || i >= std::ssize(_columns) || j >= floor.action) return nullptr;
    return j < 0 ? playerCell : GetMonsterCell(i, j);
}

BoardCell* BoardRenderer::CellOrPlayer(Vector2I coords) const {
    return coords == PLAYER_CELL ? playerCell : GetMonsterCell(coords.x, coords.y);
}

std::vector<BoardCell*> BoardRenderer::AllCells() const {
    std::vector<BoardCell*> cells;
    for (const BoardColumn& column : _columns) Utility::Merge(cells, column.cells);
    return cells;
}

const Material* BoardRenderer::GetHiddenMonster1Material(std::string_view key) {
    // Find and not Get, so a key without a material for this wall gives null, which the caller has
    // to expect.
    return Assets::Find<Material>(fmt::format("{}{}", key, BackdropWall()));
}

}  // namespace Vessa::Renderer
