#pragma once

#include <vector>

#include "devtools/panel/DebugTab.h"
#include "engine/widgets/Controls.h"

namespace Vessa::UI {

/// The tab for the run's skill levels, a slider for each.
class DebugSkillsContent : public DebugTab {
public:
    DebugSkillsContent();

private:
    struct DebugSkillLine {
        Slider* valueSlider;
        Text* valueText;
    };

    void Refresh() override;

    /// In the order of the skills.
    std::vector<DebugSkillLine> _lines;
};

}  // namespace Vessa::UI
