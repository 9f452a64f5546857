/*
 * Shows a slider and a number for each skill, and writes a moved slider to the run at once. The
 * constructor builds the lines in the order of the skills and `Refresh` walks them in the same
 * order, so a line's position is the index that the run is asked for.
 */
#include "devtools/panel/DebugSkillsContent.h"

#include "core/InPlay.h"
#include "devtools/ToolWidgets.h"

namespace Vessa::UI {

using namespace Core;
using namespace Tools;

DebugSkillsContent::DebugSkillsContent() : DebugTab(Need::floor) {
    Node& grid = AddGrid(body, "skills", body.size, 2, 48);
    for (int index = 0; const Skill& skill : Content().skills) {
        Node& line = grid.AddChild(skill.name).Sized(CellSize(grid).x, 40);
        Text& label = AddCaption(line, "", {190, 40}, true);
        SetLabelKey(label, "Skill_" + skill.name);
        Put(label.node, GAP, 0);

        Slider& slider = AddSlider(line, "level", 230);
        Put(slider.node, 215, 0);
        slider.maxValue = static_cast<float>(Tuning().SKILL_MAX_LEVEL);
        // With whole steps, the cast in the listener below has no fraction to drop.
        slider.wholeNumbers = true;
        slider.onValueChanged.Add([this, index](float level) {
            CurrentRun().SetSkillLevel(index, static_cast<int>(level));
            // Reading the run back updates the number beside the slider, and shows the level that
            // the run holds after the write.
            Refresh();
        });

        Text& value = AddCaption(line, "", {40, 40}, true);
        Put(value.node, 472, 0);
        _lines.push_back({&slider, &value});
        ++index;
    }
}

void DebugSkillsContent::Refresh() {
    for (int index = 0; const auto& [valueSlider, valueText] : _lines) {
        const int level = CurrentRun().GetSkillLevel(index++);
        valueSlider->Show(static_cast<float>(level));
        valueText->text = std::to_string(level);
    }
}

}  // namespace Vessa::UI
