/*
 * Builds a grid of cells from the current run and profile, and folds or unfolds it with tweens.
 * AddItem links each new cell to its neighbours and to the menu's buttons by its index in _items.
 * The outer cell keeps the place in the grid while its inner node moves and scales. SetOpen works
 * on the cells already there, so a rebuild leaves the new ones folded until it is called again.
 */
#include "ui/hud/AbilitiesList.h"

#include "content/DataManager.h"
#include "flow/Game.h"
#include "foundation/AssetBundleSystem.h"
#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "ui/Descriptions.h"
#include "ui/Widgets.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/SimpleAbility.h"
#include "ui/hud/SkillInfo.h"
#include "ui/hud/UIManager.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Localization::LocalizationManager;
using Localization::Translate;
using Renderer::LevelRenderer;

constexpr float CELL_SIZE = 72;
constexpr Vec2 SPACING{6, 10};
constexpr float PLATE_PADDING = 14;
constexpr float TRANSITION_DURATION = 0.22f;
constexpr float ITEM_DELAY = 0.015f;
constexpr float CLOSED_SCALE = 0;
constexpr float OPEN_SCALE = 1;

// AddItem takes the first two of these with at(), so the menu must have filled them before a cell
// is added.
const NavigationRow& MenuButtons() {
    return LevelRenderer::Instance->uiManager->plusButton->verticalMenuButtons;
}

}  // namespace

AbilitiesList::AbilitiesList()
    : _plate(AddPanel(node, "plate", Vec2(CELL_SIZE), PanelStyle::tooltip)
                 .Anchored(Anchor::topLeft)
                 .At(-PLATE_PADDING, PLATE_PADDING)),
      _grid(node.AddChild("cells").Stretched().Add<GridLayout>(
          Vec2(CELL_SIZE), 0, LayoutStyle{.spacing = SPACING, .alignment = Anchor::topLeft})) {
    _plate.Get<Image>()->raycastTarget = true;
    _plate.alpha = 0;
    _plate.hittable = false;
}

void AbilitiesList::OnEnable() {
    LocalizationManager::Instance->onLanguageChanged.Add(*this, [this] { UpdateContent(); });
}

void AbilitiesList::OnDisable() {
    // At shutdown the manager may be gone before this list.
    if (LocalizationManager::Instance) LocalizationManager::Instance->onLanguageChanged.Remove(*this);
}

// The first cell needs only its own width, each further one a spacing as well: with cells of 72
// and a spacing of 6, a width of 400 gives floor(328 / 78) + 1 = 5. A width under one cell gives
// 0, which the code that uses the result has to allow for.
int AbilitiesList::LineLength() const {
    const float width = node.LocalRect().Size().x;
    return static_cast<int>(
               std::floor((width - _grid.cellSize.x) / (_grid.cellSize.x + _grid.style.spacing.x))) +
           1;
}

// A folded cell lies higher the further down its row is: with five in a row, item 7 is in row 1
// and starts 144 above its place.
float AbilitiesList::GetClosedY(int i, int lineLength) const {
    const int row = lineLength > 0 ? i / lineLength : 0;
    return _grid.cellSize.y * static_cast<float>(row + 1);
}

void AbilitiesList::UpdateContent() {
    _grid.node.DestroyChildren();
    _plate.SetActive(false);
    // These are plain pointers into the grid, so they must go together with the cells.
    _items.clear();
    if (!Game::Instance->run) return;
    const Core::Run& run = *Game::Instance->run;
    const Core::Profile& profile = *Game::Instance->profile;
    const Core::Database& database = Core::Content();

    for (int i = 0; i < run.GetSkillCount(); ++i) {
        if (run.GetSkillLevel(i) <= 0) continue;
        auto& skill = CreateCell().Add<SkillInfo>(CELL_SIZE, SkillInfo::Caption::none);
        skill.SetData(database.skills.at(static_cast<std::size_t>(i)), false);
        AddItem(skill);
    }
    for (const std::string& name : profile.ActiveMemories()) {
        if (!database.FindMemoryByName(name)) continue;
        CreateCellAndItem(AssetBundleSystem::GetMemoryBonusPath(name), Translate("Bonus_" + name));
    }
    for (const std::string& name : run.ActivePowers()) {
        if (!database.FindPowerByName(name)) continue;
        CreateCellAndItem(AssetBundleSystem::GetPowerPath(name), Translate("Item_" + name),
                          run.Silenced() == 0);
    }
    if (profile.sign) {
        CreateCellAndItem(AssetBundleSystem::GetMedalIconDayPath(profile.sign->name),
                          Core::GameUtil::GetSignDescriptionText(*profile.sign));
    }
    // Comes last because the first cell must exist by now; with no cells the links are cleared.
    for (ManualNavigationItem* button : MenuButtons())
        button->rightItem = _items.empty() ? nullptr : _items.front();
}

// Seven cells with room for five give 5 across and (7 + 4) / 5 = 2 rows, so the plate is 5 * 78 -
// 6 + 28 = 412 wide. The clamp keeps across at 1 or more, so an empty list does not divide by
// zero.
void AbilitiesList::FitPlate() {
    const int count = static_cast<int>(_items.size());
    const int across = std::clamp(count, 1, std::max(LineLength(), 1));
    const Vec2 cells(across, (count + across - 1) / across);
    _plate.size = cells * (_grid.cellSize + SPACING) - SPACING + 2 * PLATE_PADDING;
}

// The size of _items serves as the new cell's index, so AddItem must follow before the next cell
// is created.
Node& AbilitiesList::CreateCell() {
    Node& cell = _grid.node.AddChild("cell").Sized(_grid.cellSize);
    const float closedY = GetClosedY(static_cast<int>(_items.size()), LineLength());
    return cell.AddChild("ability").At(0, closedY).Scaled(CLOSED_SCALE);
}

void AbilitiesList::CreateCellAndItem(std::string imagePath, std::string text, bool enabled) {
    auto& ability = CreateCell().Add<SimpleAbility>(CELL_SIZE);
    ability.SetData(std::move(imagePath), std::move(text), enabled, Translate("Item_dazzled"));
    AddItem(ability);
}

void AbilitiesList::AddItem(AbstractAbility& item) {
    item.node.hittable = false;
    item.mouseOverListeners.Add([&item] { OnMouseOverSkillInfo(item); });

    // Down leads out to the second menu button until a later cell lands below and replaces the
    // link.
    item.downItem = MenuButtons().at(1);
    item.leftItem = _items.empty() ? MenuButtons().at(0) : _items.back();
    if (!_items.empty()) _items.back()->rightItem = &item;
    if (const int line = LineLength(); line > 0 && std::ssize(_items) >= line) {
        // With five in a row, the sixth cell finds five items before it, and end - 5 is the first,
        // straight above it.
        AbstractAbility* above = *(_items.end() - line);
        item.upItem = above;
        above->downItem = &item;
    }
    _items.push_back(&item);
}

void AbilitiesList::SetOpen(bool open) {
    if (open) {
        FitPlate();
        _plate.SetActive(!_items.empty());
    }
    _plate.hittable = open;
    Tweens::KillAll(_plate);
    Tweens::Fade(_plate, open ? 1 : 0, TRANSITION_DURATION);

    const int lineLength = LineLength();
    int i = 0;
    for (const AbstractAbility* item : _items) {
        Node& moved = item->node;
        moved.hittable = open;
        Tweens::KillAll(moved);
        // Only the move is staggered: cell 10 sets off 0.15 after the first, while the scaling of
        // all the cells starts together.
        Tweens::MoveY(moved, open ? 0 : GetClosedY(i, lineLength), TRANSITION_DURATION)
            .Delay(ITEM_DELAY * static_cast<float>(i));
        Tweens::Scale(moved, open ? OPEN_SCALE : CLOSED_SCALE, TRANSITION_DURATION).Eased(Ease::inOutCirc);
        ++i;
    }
    // A cell's description outlasts the hover, but not the grid.
    if (!open) LevelRenderer::Instance->infoPanel->SetEnabled(false);
}

void AbilitiesList::OnMouseOverSkillInfo(const AbstractAbility& ability) {
    auto [first, second] = Core::GameUtil::SplitInfoText(ability.GetInfoText());
    LevelRenderer::Instance->infoPanel->SetData(std::move(first), std::move(second));
    PlaySound("menu_select");
}

}  // namespace Vessa::UI
