#pragma once

#include <vector>

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

class InfoPanel;
class SkillInfo;

/// Every skill with its level, and the experience missing to the next level-up.
class SkillPopupContent : public AbstractPopupContent {
public:
    SkillPopupContent();

    Node& skillInfoList;
    InfoPanel& infoPanel;
    Button& confirmButton;
    std::vector<SkillInfo*> skillInfos;

    void OnEnable() override;
    void OnPopupClose() override;

private:
    void OnMouseOverSkillInfo(const SkillInfo& skillInfo);
};

}  // namespace Vessa::UI
