#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/Monster.h"
#include "engine/Engine.h"
#include "foundation/Vector2I.h"

namespace Vessa::Core {
struct Card;
struct Floor;
struct Level;
}  // namespace Vessa::Core

namespace Vessa::UI {
class CardRenderer;
}

namespace Vessa::Renderer {

class BoardCell;
class MonsterRenderer;
class MonsterRendererContainer;

/// The board on the screen: one slot per monster, kept in step with `Level::columns`, and the cells that
/// take the pointer. The rules change the model first and then tell it which slot to follow with.
/// `i` is a column and `j` a row, counted from Vessa.
class BoardRenderer : public Component {
public:
    /// A puff that removes itself.
    class CloudAnim {
    public:
        explicit CloudAnim(const Template* animTemplate) : _template(animTemplate) {}
        void StartAnim(Node& parent) const;

    private:
        const Template* _template;
    };

    static constexpr std::array<std::string_view, 8> CARDS_FROM_JAR{"sword",  "sword", "arrow", "arrow",
                                                                    "potion", "whip",  "steal", "fireball"};
    static constexpr Vec2 COL_POS{0.5175f, -1.11f};
    static constexpr Vec2 CELL_POS{1.3275f, 0.14325f};
    static constexpr float MONSTER_DEFAULT_SCALE = 1;
    static constexpr float MONSTER_HOVER_SCALE = 1.1f;
    static constexpr float MONSTER_HOVER_Y = 0.16f;
    static constexpr float MONSTER_HOVER_DURATION = 0.2f;
    static constexpr float PUNCH_MONSTER_STRENGTH = 0.3f;
    static constexpr float PUNCH_MONSTER_DURATION = 0.3f;

    BoardRenderer();

    // Slots.
    Task<bool> InitLevel(const Core::Level* level);
    /// With `destroyedByTolvar` the slot belongs to no column, and the caller destroys it.
    Task<MonsterRendererContainer*> InstantiateMonsterRenderer(int i, int j, Core::MonsterPtr monster,
                                                               bool destroyedByTolvar = false,
                                                               bool setInsteadOfInsert = false);
    Task<MonsterRenderer*> ReplaceMonsterRenderer(int i, int j, Core::MonsterPtr monster,
                                                  bool destroyPreviousRenderer);
    void UpdateBasePosition(int i, int j, bool tween);
    void MonstersMoveForward();
    void UpdateMonsterRendererContainersPosition(int x, int startY);
    void SwitchPositions(int col, int index1, int index2);
    /// The slot of row 1 takes row 0 and leaves row 1 empty.
    void SpecialSwitchPositions(int col);
    void PullMonsterRenderer(int col, int index);
    /// On Tolvar's floor the row stays, empty.
    void RemoveMonster(Vector2I coords, bool tolvarFloor);
    void DisableMonster(Vector2I coords);
    void DisableMonster(MonsterRendererContainer& container);
    void DisableMonster(MonsterRenderer& renderer);
    void PunchMonster(Vector2I coords);
    void UpdateTreasureWallMonsterRenderers();
    /// Lights the cell of a monster that is about to act.
    void SetThreat(Vector2I coords, bool monsterWillPlay) const;
    void ClearThreats() const;

    // All of these give null where there is nothing.
    MonsterRendererContainer* GetMonsterRendererContainer(int i, int j) const;
    MonsterRendererContainer* GetMonsterRendererContainer(Vector2I c) const {
        return GetMonsterRendererContainer(c.x, c.y);
    }
    MonsterRendererContainer* FindMonsterRendererContainer(const Core::Monster* monster) const;
    MonsterRendererContainer* FindMonsterRendererContainer(const Core::MonsterPtr& monster) const {
        return FindMonsterRendererContainer(monster.get());
    }
    BoardCell* GetMonsterCell(int i, int j) const;
    /// A row before the first is Vessa's cell.
    BoardCell* GetCellAt(int i, int j, const Core::Floor& floor) const;

    static Vec2 GetPunchMonsterDirection() { return glm::normalize(CELL_POS); }
    /// The material of a row that waits behind the acting ones, in the colours of the current floor.
    static const Material* GetHiddenMonster1Material(std::string_view key);

    // Targeting and input.
    void SetInteractionPermitted(bool permitted);
    /// Marks the cells on which the card can be played; null clears them.
    void UpdateSelectedCard(const UI::CardRenderer* cardRenderer);
    void OnPointerEnterCell(int column, int row);
    void OnPointerExitCell(int column, int row);
    void OnCellClicked(BoardCell& clickedCell);
    /// The cells that a click would hit now, Vessa's as `PLAYER_CELL`.
    const std::vector<Vector2I>& TargetedCells() const { return _targetedCells; }

    /// Play goes on after the movie of a memory that was picked up.
    void OnMemoryCinematicEnd();

    Node& monsterCellsTransform;
    BoardCell* playerCell = nullptr;
    /// Tolvar's rescue; its node is inactive until one begins.
    Animator* tolvarHelp = nullptr;
    const Material* defaultMonsterMaterial;
    const Material* petrifiedMonsterMaterial;

private:
    struct BoardColumn {
        Node* monsters = nullptr;
        std::vector<BoardCell*> cells;
        std::vector<Handle<MonsterRendererContainer>> containers;
    };

    BoardColumn& Column(int i) { return _columns.at(static_cast<std::size_t>(i)); }
    Vec2 ColumnPosition(int i) const { return COL_POS * _spread * static_cast<float>(i); }
    Vec2 RowPosition(int j) const { return CELL_POS * _spread * static_cast<float>(j); }
    void AddColumn(const Core::Floor& floor);
    void PlaceGrid(const Core::Floor& floor);
    MonsterRenderer& CreateView(MonsterRendererContainer& slot, const Core::MonsterPtr& monster,
                                Vector2I cell);
    std::vector<BoardCell*> AllCells() const;
    BoardCell* CellOrPlayer(Vector2I coords) const;

    void RefreshReachableCells();
    void UpdateTargetedCells(const Core::Card& card, Vector2I hovered);
    void SetTargetedCellsHighlighted(bool shown);
    void ClearTargetedCells();
    void PlayOnTargetedCells(Vector2I clicked);

    void TakeFrontObject(int column, bool cardSelected);
    Routine ManagePetrifiedMonsterClicked(Core::MonsterPtr monster, Vector2I coords);
    void ManageClickedCoin(const Core::MonsterPtr& monster, Vector2I coords);
    void ManageClickedChest(const Core::MonsterPtr& monster, Vector2I coords);
    void ManageClickedAmphora(const Core::MonsterPtr& monster, Vector2I coords);
    void ManageClickedBonus(const Core::MonsterPtr& monster, Vector2I coords);
    void ManageClickedTolvarStone(const Core::MonsterPtr& monster);
    void TakeAmphoraContents(Vector2I coords);
    void StartBonusAnimation();
    Vec2 SlotPosition(Vector2I coords) const;

    Vec2 _spread{1};
    std::vector<BoardColumn> _columns;
    std::vector<Vector2I> _targetedCells;
    Handle<const UI::CardRenderer> _selectedCard;
};

}  // namespace Vessa::Renderer
