#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// The button in the corner of the screen, and the bar it unfolds with an entry for each tool.
class DevMenu : public Component {
public:
    DevMenu();

private:
    /// A window that covers the game; one shows at a time.
    Node& AddModal(std::string name);
    void AddEntry(std::string label, Node& tool);

    std::vector<Node*> _modals;
    Node& _bar;
};

/// Adds the developer tools to the game scene if the debug flag is set, and otherwise nothing at all.
void BuildDevTools(Node& scene);

}  // namespace Vessa::UI
