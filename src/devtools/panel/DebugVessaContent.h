#pragma once

#include <string>
#include <vector>

#include "devtools/panel/DebugTab.h"
#include "engine/widgets/Controls.h"

namespace Vessa::UI {

/// The tab for Vessa's numbers and for jumping between floors.
class DebugVessaContent : public DebugTab {
public:
    DebugVessaContent();

    /// "NONE" on the last floor.
    static std::string GetNextFloorName();
    /// 0 for anything but a decimal number.
    static int ValidateInt(const std::string& text);

    void OnDisable() override;

private:
    struct Number {
        TextInput* input;
        int (*read)();
    };

    void AddNumber(const std::string& label, int (*read)(), void (*write)(int));
    void Refresh() override;
    void GoToSpecifiedFloor();

    std::vector<Number> _numbers;
    Text& _nextFloorLabel;
    TextInput& _floorInput;
};

}  // namespace Vessa::UI
