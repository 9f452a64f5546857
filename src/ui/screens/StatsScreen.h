#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/screens/MenuScreen.h"

namespace Vessa::Core {
struct Profile;
}

namespace Vessa::UI {

class StatsScreen;

/// A tab of the statistics, and the page that it shows.
class StatsTabItem : public Component, public PointerHandler {
public:
    StatsTabItem(StatsScreen& screen, Node& page, std::string_view icon, std::string key);

    Node& content;
    Animator& animator;
    /// How much of its category is found.
    Text& progressionText;

    void SetSelected(bool selected) { animator.SetBool("Selected", selected); }

    void OnPointerClick(const PointerEvent&) override;
    void OnEnable() override { animator.SetTrigger("Enable"); }

private:
    StatsScreen& _statsScreen;
};

/// What the profile has achieved and found. It sits on the node `LevelRenderer::statsScreen`, and
/// reopens on the tab it was left on.
class StatsScreen : public MenuScreen {
public:
    StatsScreen();

    Text& overallProgressionText;
    Node& tabs;
    Node& pages;
    StatsTabItem& progressionTabItem;
    StatsTabItem& cardsTabItem;
    StatsTabItem& monstersTabItem;
    StatsTabItem& memoriesTabItem;
    StatsTabItem& friendsTabItem;
    StatsTabItem& powersTabItem;
    StatsTabItem* selectedTabItem = nullptr;
    /// When this is the title screen's record, the timer of a timed run is left alone.
    Handle<InputScreenData> previousInputScreenData;

    /// Such as "42%"; "0%" without a profile.
    static std::string GetOverallProgressionPercentage(const Core::Profile* profile);

    void SetSelectedTabItem(StatsTabItem* tabItem);
    void SelectMemoriesTabItem() { SetSelectedTabItem(&memoriesTabItem); }

    void OnEnable() override;
    void OnDisable() override { SetRunTimerShown(true); }

private:
    template <class Page>
    StatsTabItem& AddTab(std::string_view icon, std::string key);
    void UpdateTexts();
    /// The timer stands still while it is hidden.
    void SetRunTimerShown(bool shown);
};

}  // namespace Vessa::UI
