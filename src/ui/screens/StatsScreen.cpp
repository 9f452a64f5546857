/*
 * Shows how much the current profile has found, as a row of tabs with one page each. A click on a
 * tab goes through `SetSelectedTabItem`, which swaps the visible page and keeps the choice in
 * `selectedTabItem` for the next opening. Enabling the screen refreshes the figures from the
 * profile and hides the timer of a Chronos run; disabling it brings the timer back.
 */
#include "ui/screens/StatsScreen.h"

#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "ui/controls/HoverFeedback.h"
#include "ui/controls/InputScreenData.h"
#include "ui/hud/ChronosTimer.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/stats/CollectionPages.h"
#include "ui/screens/stats/Progress.h"
#include "ui/screens/stats/ProgressionContent.h"

namespace Vessa::UI {
namespace {

using Core::Game;

constexpr Vec2 TAB_SIZE{192, 70};
constexpr Vec2 PANEL_SIZE{1210, 540};
// With these sizes `TABS_Y` comes to -76 + 270 + 35 - 10 = 219.
constexpr float PANEL_Y = -76;
/// The tabs reach a little under the panel, so that one can rise without leaving a gap.
constexpr float TABS_Y = PANEL_Y + PANEL_SIZE.y / 2 + TAB_SIZE.y / 2 - 10;

// What is drawn goes on a child, so the animator put on the face leaves the tab's own node to the
// row layout and the hover scaling.
Node& AddTabFace(Node& tab, std::string_view icon, std::string key) {
    Node& face = tab.Sized(TAB_SIZE).AddChild("face");
    AddPicture(face, "ui_tab", TAB_SIZE).node.name = "plate";
    AddIcon(face, icon, 42).node.At(-62, 2);
    AddLabel(face, std::move(key), {.box = {124, 26}, .size = 18, .bold = true, .alignment = Anchor::left})
        .node.At(26, 11);
    return face;
}

std::string Fraction(Progress::Tally tally) {
    return fmt::format("{}/{}", tally.current, tally.max);
}

}  // namespace

StatsTabItem::StatsTabItem(StatsScreen& screen, Node& page, std::string_view icon, std::string key)
    : content(page),
      animator(AddTabFace(node, icon, std::move(key)).Add<Animator>("statsTab")),
      progressionText(AddText(animator.node, "found",
                              {.box = {124, 22}, .size = Theme::FontSize::SMALL, .alignment = Anchor::left})),
      _statsScreen(screen) {
    progressionText.node.At(26, -11);
    node.Add<Control>().hoverScale = 1.03f;
    node.Add<MenuButton>();
}

void StatsTabItem::OnPointerClick(const PointerEvent&) {
    PlaySound("menu_click");
    _statsScreen.SetSelectedTabItem(this);
}

// `AddTab` uses both `tabs` and `pages`, so the header has to declare these ahead of the tab
// items. The order of the items there is also the order in which the tabs are added to the row.
StatsScreen::StatsScreen()
    : MenuScreen("Menu_statistics"),
      overallProgressionText(AddPlateText(AddCornerPlate("overall", "ui_trophy"))),
      tabs(node.AddChild("tabs").At(0, TABS_Y)),
      pages(AddPanel(node, "pages", PANEL_SIZE).At(0, PANEL_Y)),
      progressionTabItem(AddTab<ProgressionContent>("ui_statistics", "Stats_progression")),
      cardsTabItem(AddTab<CardsContent>("ui_deck", "Stats_cards")),
      monstersTabItem(AddTab<MonstersContent>("ui_skull", "Stats_monsters")),
      memoriesTabItem(AddTab<MemoriesContent>("menu_memory", "Menu_memories")),
      friendsTabItem(AddTab<FriendsContent>("menu_companion", "Menu_friends")),
      powersTabItem(AddTab<PowersContent>("ui_star", "Stats_powers")) {
    tabs.Add<RowLayout>(LayoutStyle{.spacing = Vec2(2)});
}

template <class Page>
StatsTabItem& StatsScreen::AddTab(std::string_view icon, std::string key) {
    Node& page = pages.AddChild(key).Stretched().Hidden().Add<Page>().node;
    return tabs.AddChild(key).Add<StatsTabItem>(*this, page, icon, key);
}

std::string StatsScreen::GetOverallProgressionPercentage(const Core::Profile* profile) {
    return fmt::format("{}%", Progress::OverallPercentage(profile));
}

void StatsScreen::OnEnable() {
    if (!Game::Instance->profile) return node.SetActive(false);
    SetSelectedTabItem(selectedTabItem ? selectedTabItem : &progressionTabItem);
    // `SetSelectedTabItem` returns early when the screen reopens on the same tab, so the animator
    // is told again here which tab is selected.
    selectedTabItem->animator.SetTrigger("ForceSelected");
    selectedTabItem->SetSelected(true);
    UpdateTexts();
    SetRunTimerShown(false);
}

// Passing null deselects the current tab and leaves no page visible. The old page is switched off
// before the new one comes on, so the two are not shown together.
void StatsScreen::SetSelectedTabItem(StatsTabItem* tabItem) {
    if (tabItem == selectedTabItem) return;
    if (selectedTabItem) {
        selectedTabItem->SetSelected(false);
        selectedTabItem->content.SetActive(false);
    }
    selectedTabItem = tabItem;
    if (!tabItem) return;
    tabItem->SetSelected(true);
    tabItem->content.SetActive(true);
}

void StatsScreen::UpdateTexts() {
    const Core::Profile* profile = Game::Instance->profile.get();
    overallProgressionText.text = GetOverallProgressionPercentage(profile);
    progressionTabItem.progressionText.text = overallProgressionText.text;
    cardsTabItem.progressionText.text = Fraction(Progress::Cards(profile));
    monstersTabItem.progressionText.text = Fraction(Progress::Monsters(profile));
    memoriesTabItem.progressionText.text = Fraction(Progress::Memories(profile));
    friendsTabItem.progressionText.text = Fraction(Progress::Friends(profile));
    powersTabItem.progressionText.text = Fraction(Progress::Powers(profile));
}

// Does nothing while the renderer, the game or the profile is missing, or when the run type is not
// Chronos. `previousInputScreenData` has to be the same on opening and closing, or the two calls
// would not balance and the timer could stay hidden.
void StatsScreen::SetRunTimerShown(bool shown) {
    const Renderer::LevelRenderer* views = Renderer::LevelRenderer::Instance;
    const Core::Profile* profile = Game::Instance ? Game::Instance->profile.get() : nullptr;
    if (!views || !profile || profile->runType != Core::RunType::Chronos) return;
    if (previousInputScreenData.Get() != &views->titleScreen->inputScreenData)
        views->chronosTimer->node.SetActive(shown);
}

}  // namespace Vessa::UI
