#pragma once

#include <string>
#include <vector>

#include "devtools/Needs.h"
#include "engine/text/Text.h"

namespace Vessa::UI {

/// The content of one tab. While the game lacks what the tab needs, a notice stands in for its controls.
class DebugTab : public Component {
public:
    explicit DebugTab(Need need);

    void OnEnable() override;
    void Update() override;

protected:
    /// Reads the game into the controls whenever they come into view. It must change nothing.
    virtual void Refresh() = 0;
    /// Adds a list of the names, after "Delete", to the left of the page. It keeps the chosen name in
    /// `choice`, which is empty for "Delete" and at first.
    void AddCatalogue(std::vector<std::string> names, std::string& choice);

    static constexpr float CATALOGUE_WIDTH = 470;
    static constexpr float CAPTION_HEIGHT = 28;

    /// Holds the controls.
    Node& body;

private:
    void ShowControls(bool shown);

    Need _need;
    Text& _notice;
};

}  // namespace Vessa::UI
