/*
 * Builds tabs of named switches over lists in the run and the profile, and over the profile's
 * sign. Each tab passes a title, the names and a pair of functions, one to read and one to write,
 * to `AddSwitches`, which lays out the grid and keeps each switch with its reader. A click calls
 * the writer and then rereads the whole tab, so the switches show the game's state and not the
 * click.
 */
#include "devtools/panel/DebugToggleTabs.h"

#include "core/InPlay.h"
#include "core/rules/PowerUtil.h"
#include "devtools/ToolWidgets.h"
#include "flow/Game.h"
#include "foundation/Collections.h"

namespace Vessa::UI {
namespace {

using namespace Core;
using namespace Tools;
using Name = const std::string&;

constexpr int SWITCHES_ACROSS = 5;
constexpr float SWITCH_HEIGHT = 32;

void SetListed(std::vector<std::string>& list, Name name, bool on) {
    if (on) {
        Utility::AddIfAbsent(list, name);
    } else {
        Utility::RemoveFirst(list, name);
    }
}

/// A spirit track hides powers, companions and memories, and keeps them as they are for afterwards.
void SetActive(std::vector<std::string>& list, Name name, bool on) {
    const Run* run = Game::Instance->run.get();
    // Without a run there can be no spirit track, so the profile's lists can be edited then too.
    // On a spirit track the write is dropped.
    if (!run || !run->portalMode) SetListed(list, name, on);
}

void OnPowerToggle(Name name, bool on) {
    SetActive(CurrentRun().activePowers, name, on);
    PowerUtil::OnPowerGained(Content().powersByName.At(name));
}

}  // namespace

void DebugToggleTab::AddSwitches(const Switches& switches, float top, float bottom) {
    // The caption is taken out of the section's share. On a page 500 high, a section from 0.58 to
    // 1 starts at 290 and is 210 high, which leaves 182 for the grid.
    const Vec2 size{body.size.x, body.size.y * (bottom - top) - CAPTION_HEIGHT};
    Put(AddCaption(body, switches.title, {size.x, CAPTION_HEIGHT}, true).node, 0, body.size.y * top);
    Node& grid = AddGrid(body, switches.title, size, SWITCHES_ACROSS, SWITCH_HEIGHT);
    Put(FrameOf(grid), 0, body.size.y * top + CAPTION_HEIGHT);
    for (Name name : switches.names) {
        Toggle& toggle = AddSwitch(grid, name, CellSize(grid).x - GAP);
        // Though `name` is a reference, capturing it by copy copies the string. The listener must
        // not refer to `switches`, which is gone once the tab has been built.
        toggle.onValueChanged.Add([this, name, set = switches.set](bool on) {
            set(name, on);
            Refresh();
        });
        // Sections of one tab share this list, each switch with its own reader, so one refresh
        // covers them all.
        _lines.push_back({&toggle, switches.isOn});
    }
}

void DebugToggleTab::Refresh() {
    // The node's name is what the reader is asked about, so renaming a switch's node would make it
    // show something else.
    for (const auto& [toggle, isOn] : _lines) toggle->Show(isOn(toggle->node.name));
}

DebugPowersContent::DebugPowersContent() : DebugToggleTab(Need::floor) {
    AddSwitches({.title = "Active powers",
                 .names = Content().GetPowerNames(),
                 .isOn = [](Name name) { return HasPowerDespiteSilence(name); },
                 .set = OnPowerToggle});
}

// A profile is enough here, as the list belongs to it and not to the run.
DebugFriendsContent::DebugFriendsContent() : DebugToggleTab(Need::profile) {
    std::vector<std::string> names;
    for (const Friend& companion : Content().friends) names.push_back(companion.name);
    AddSwitches({.title = "Active companions",
                 .names = std::move(names),
                 .isOn = [](Name name) { return HasFriend(name); },
                 .set = [](Name name, bool on) { SetActive(CurrentProfile().activeFriends, name, on); }});
}

DebugMemoriesContent::DebugMemoriesContent() : DebugToggleTab(Need::profile) {
    constexpr float SPLIT = 0.58f;
    AddSwitches({.title = "Active memories",
                 .names = Content().GetMemoryNames(),
                 .isOn = [](Name name) { return HasMemory(name); },
                 .set = [](Name name, bool on) { SetActive(CurrentProfile().activeMemories, name, on); }},
                0, SPLIT);

    std::vector<std::string> movies;
    // Movies are known by their number as text: a count of 3 gives "0", "1" and "2", the form in
    // which the profile's list is searched.
    for (int movie = 0; movie < Tuning().MEMORY_MOVIE_COUNT; ++movie) movies.push_back(std::to_string(movie));
    // These switches write with `SetListed`, so unlike the memories above they also work on a
    // spirit track.
    AddSwitches({.title = "Movies found",
                 .names = std::move(movies),
                 .isOn = [](Name name) { return Utility::Contains(CurrentProfile().unlockedMemories, name); },
                 .set = [](Name name, bool on) { SetListed(CurrentProfile().unlockedMemories, name, on); }},
                SPLIT, 1);
}

DebugSignsContent::DebugSignsContent() : DebugToggleTab(Need::profile) {
    // The sign is a single pointer, so switching one on replaces the last, and switching the
    // current one off leaves null.
    AddSwitches(
        {.title = "The profile's sign",
         .names = Content().GetSignNames(),
         .isOn = [](Name name) { return CurrentProfile().HasSign(name); },
         .set = [](Name name,
                   bool on) { CurrentProfile().sign = on ? Content().FindSignByName(name) : nullptr; }});
}

}  // namespace Vessa::UI
