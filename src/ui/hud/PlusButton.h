#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/widgets/Controls.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

/// The button in the top left corner, with the side menu that it opens along with the abilities.
class PlusButton : public Component {
public:
    PlusButton();

    Node& backgroundTransform;
    Node& verticalButtonListTransform;
    Button& button;
    NavigationRow verticalMenuButtons;
    bool open = false;

    /// Appends an entry, which closes the menu before it acts. `isOffered` is asked at each opening.
    Button& AddEntry(std::string key, std::string_view icon, Action action,
                     std::function<bool()> isOffered = {});
    void Toggle();
    void SetOpen(bool opened);

private:
    struct Entry {
        Node* node;
        std::function<bool()> isOffered;
    };
    void ShowOfferedEntries();

    Node& _icon;
    std::vector<Entry> _entries;
    std::vector<Tween> _tweens;
};

}  // namespace Vessa::UI
