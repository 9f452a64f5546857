/*
 * Fills a scrolling grid with items one after another and shows a line of text below it.
 * UpdateContent clears the page, asks the derived class for a list of steps, and runs them in a
 * routine with a short pause after each. The text and the hint share one place, and ShowText and
 * HideText swap them.
 */
#include "ui/screens/stats/CollectionPage.h"

#include "localization/LocalizationManager.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr float DELAY = 0.01f;
constexpr Vec2 WELL_SIZE{1140, 424};
constexpr Vec2 TEXT_BOX{1100, 62};
constexpr float TEXT_Y = -215;

ScrollView& AddWell(Node& page) {
    Node& well = AddPanel(page, "well", WELL_SIZE, PanelStyle::lightInset).At(0, 32);
    return well.AddChild("scroll").Sized(WELL_SIZE - Vec2(12)).Add<ScrollView>(Theme::TERRACOTTA);
}

}  // namespace

CollectionPage::CollectionPage(Vec2 cellSize, int columns)
    : scroll(AddWell(node)),
      list(scroll.content),
      text(AddText(node, "description", {.box = TEXT_BOX})),
      _hint(AddLabel(node, "Stats_hint", {.box = TEXT_BOX, .color = Theme::FADED_UMBER})) {
    text.node.At(0, TEXT_Y);
    _hint.node.At(0, TEXT_Y);
    // Centres the grid: 11 columns of 100 in a scroll view 1128 wide leave (1128 - 1100) / 2 = 14
    // on the left.
    const float left = (scroll.node.size.x - cellSize.x * static_cast<float>(columns)) / 2;
    list.Add<GridLayout>(
        cellSize, columns,
        LayoutStyle{.padding = {left, 10}, .alignment = Anchor::topLeft, .fitContent = true});
}

void CollectionPage::UpdateContent() {
    Unload();
    HideText();
    scroll.SetNormalizedPosition(1);
    _fill = StartRoutine(Fill(ListItems()));
}

void CollectionPage::Unload() {
    // Stopped first, or the routine would go on adding items to the emptied list.
    _fill.Cancel();
    list.DestroyChildren();
}

// Takes the steps by value, so they live as long as the routine does.
Routine CollectionPage::Fill(std::vector<Action> steps) {
    for (const Action& addItem : steps) {
        addItem();
        co_await Seconds(DELAY);
    }
}

// The old action has to run before it is cleared. If the item is already the current one, its own
// deselect runs here, so highlight an item after this call.
void CollectionPage::PassHighlightTo(const Object& item, Action deselect) {
    _deselectLast();
    _deselectLast.Clear();
    _deselectLast.Add(item, std::move(deselect));
}

void CollectionPage::ShowText(std::string line) {
    text.text = std::move(line);
    text.node.SetActive(true);
    _hint.node.SetActive(false);
}

void CollectionPage::ShowUnknown() {
    ShowText(Localization::Translate("Stats_unknown"));
}

void CollectionPage::HideText() {
    text.node.SetActive(false);
    _hint.node.SetActive(true);
}

}  // namespace Vessa::UI
