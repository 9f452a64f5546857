#pragma once

#include <string>
#include <vector>

#include "devtools/panel/DebugTab.h"
#include "engine/widgets/Controls.h"

namespace Vessa::UI {

/// A tab of named switches. They only mirror the game: all are read again after each click, which is how
/// one that was refused springs back and one that another has displaced goes off.
class DebugToggleTab : public DebugTab {
protected:
    using DebugTab::DebugTab;

    struct Switches {
        std::string title;
        std::vector<std::string> names;
        bool (*isOn)(const std::string& name);
        void (*set)(const std::string& name, bool on);
    };
    /// `top` and `bottom` are fractions of the page's height, from its top.
    void AddSwitches(const Switches& switches, float top = 0, float bottom = 1);

private:
    /// One switch, whose node is named after what it stands for.
    struct DebugToggle {
        Toggle* toggle;
        bool (*isOn)(const std::string& name);
    };

    void Refresh() override;

    std::vector<DebugToggle> _lines;
};

/// The run's active powers.
class DebugPowersContent : public DebugToggleTab {
public:
    DebugPowersContent();
};

/// The profile's active companions.
class DebugFriendsContent : public DebugToggleTab {
public:
    DebugFriendsContent();
};

/// The profile's active memories, and the movies it has found.
class DebugMemoriesContent : public DebugToggleTab {
public:
    DebugMemoriesContent();
};

/// The profile's sign: one at most.
class DebugSignsContent : public DebugToggleTab {
public:
    DebugSignsContent();
};

}  // namespace Vessa::UI
