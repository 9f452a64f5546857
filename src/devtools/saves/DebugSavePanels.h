#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Controls.h"

namespace Vessa::UI {

/// A window with a line for each file of the save folder, to be picked or deleted.
class DebugFilePanel : public Component {
public:
    void OnEnable() override;

protected:
    /// `footer` is the height to leave free at the bottom of `room`.
    DebugFilePanel(std::string title, float footer);

    /// Acts on a save. It throws, with the reason to show, when it cannot.
    virtual void Pick(const std::string& fileName) = 0;
    /// Runs the action, shows its problem if it has one, and lists the files again.
    void Attempt(const Action& action);
    void Report(std::string_view message, Color color);

    Node& room;

private:
    void UpdateContent();

    Node& _list;
    Text& _status;
};

/// Writes the current game over a listed save, or under a typed name.
class DebugSavePanel : public DebugFilePanel {
public:
    DebugSavePanel();

private:
    void Pick(const std::string& fileName) override;
};

/// Continues the run of a listed save, in the current profile's slot.
class DebugLoadPanel : public DebugFilePanel {
public:
    DebugLoadPanel();

private:
    void Pick(const std::string& fileName) override;
};

}  // namespace Vessa::UI
