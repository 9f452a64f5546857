/*
 * Backs two developer windows that list the files of the save folder, one to save the game and one
 * to load a run. The shared base rebuilds the list and sends each press through `Attempt`, which
 * calls the derived panel's `Pick` or deletes the file. `Pick` refuses by throwing, and the base
 * turns that into the status line, so the derived panels need no error handling of their own.
 */
#include "devtools/saves/DebugSavePanels.h"

#include <fmt/core.h>

#include "devtools/Needs.h"
#include "devtools/ToolWidgets.h"
#include "engine/system/WriteQueue.h"
#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "save/SaveManager.h"

namespace Vessa::UI {
namespace {

using namespace Tools;
using Core::Game;
using Core::DataManagement::SaveError;
namespace SaveManager = Core::DataManagement::SaveManager;

constexpr Vec2 ROOM_SIZE{520, 480};
constexpr float STATUS_HEIGHT = 48;

/// A save taken while the rules are at work would not play on, and other screens would cover a loaded run.
void RequireTitleOr(Need need) {
    // The profile is checked apart from `need`, because the title screen excuses the latter but
    // not the former.
    if (!IsMet(Need::profile)) throw SaveError(std::string(Explain(Need::profile)));
    if (!Game::Instance->titleScreen->ActiveSelf() && !IsMet(need))
        throw SaveError(std::string(Explain(need)));
}

}  // namespace

// The list gets the height that the status line and footer leave: with a footer of 0, 480 - 48 =
// 432. `room` must stay declared before `_list` and `_status`, which are built inside it.
DebugFilePanel::DebugFilePanel(std::string title, float footer)
    : room(AddWindow(node, std::move(title), ROOM_SIZE)),
      _list(AddGrid(room, "files", ROOM_SIZE - Vec2(0, STATUS_HEIGHT + footer), 1, ROW_HEIGHT + 4)),
      _status(AddCaption(room, "", {ROOM_SIZE.x, STATUS_HEIGHT})) {
    Put(FrameOf(_list), 0, 0);
    Put(_status.node, 0, FrameOf(_list).size.y).name = "status";
}

void DebugFilePanel::OnEnable() {
    _status.text.clear();
    UpdateContent();
}

void DebugFilePanel::UpdateContent() {
    _list.DestroyChildren();
    for (const std::filesystem::path& path : SaveManager::GetFileNames()) {
        const std::string name = path.stem().string();
        // Holds `name` by copy, as the loop's variable is gone by the time the button is pressed.
        const auto pick = [this, name] { Attempt([&] { Pick(name); }); };
        const auto erase = [this, name] { Attempt([&] { SaveManager::DeleteFile(name); }); };

        Node& line = _list.AddChild(name).Sized(CellSize(_list).x, ROW_HEIGHT);
        Button& button = AddAction(line, name, line.size.x - ROW_HEIGHT - 2 * GAP, pick);
        button.hoverScale = 1.01f;
        Put(button.node, GAP / 2, 0).name = "pick";
        AddIconButton(line, "ui_trash", erase, ButtonStyle::dark, ROW_HEIGHT).node.Anchored(Anchor::right);
    }
}

// The old message goes before the action runs, not after, so that what `Pick` reports outlasts the
// rebuilding of the list.
void DebugFilePanel::Attempt(const Action& action) {
    _status.text.clear();
    try {
        action();
    } catch (const std::runtime_error& problem) {
        Report(problem.what(), Theme::MADDER);
    }
    UpdateContent();
}

void DebugFilePanel::Report(std::string_view message, Color color) {
    _status.text = message;
    _status.color = color;
}

DebugSavePanel::DebugSavePanel() : DebugFilePanel("Save the game", ROW_HEIGHT) {
    constexpr float BUTTON_WIDTH = 150;
    TextInput& newSaveInput = AddField(room, "newName", ROOM_SIZE.x - BUTTON_WIDTH - GAP);
    newSaveInput.node.Anchored(Anchor::bottomLeft);
    const auto save = [this, &newSaveInput] { Attempt([&] { Pick(newSaveInput.Value()); }); };
    AddAction(room, "New save", BUTTON_WIDTH, save, ButtonStyle::primary).node.Anchored(Anchor::bottomRight);
}

void DebugSavePanel::Pick(const std::string& fileName) {
    const std::filesystem::path path = SaveManager::GetSaveFilePath(fileName);
    RequireTitleOr(Need::turn);
    // A save counts as written once the queue has also finished without failure; if `SaveGame`
    // fails, the queue is not asked.
    if (!SaveManager::SaveGame(fileName) || !WriteQueue::Finish())
        throw SaveError("The save failed; the log says why.");
    Report(fmt::format("Wrote {}", path.filename().string()), Theme::UMBER);
}

DebugLoadPanel::DebugLoadPanel() : DebugFilePanel("Load a save", 0) {}

void DebugLoadPanel::Pick(const std::string& fileName) {
    RequireTitleOr(Need::floor);
    if (!SaveManager::HoldsRun(fileName)) throw SaveError(fmt::format("The save {} holds no run", fileName));
    Core::GameUtil::LoadGame(fileName);
    // Reached when nothing above has thrown, so a refused load leaves the window open with the
    // reason in it.
    node.SetActive(false);
}

}  // namespace Vessa::UI
