#pragma once

#include <vector>

#include "content/Items.h"
#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

class InfoPanel;
class SkillInfo;

/// The skill level-up: the player raises one of a few skills, or takes a chest instead.
class SkillLevelUpPopupContent : public AbstractPopupContent {
public:
    SkillLevelUpPopupContent();

    Text& globalInfoText;
    Node& skillInfoContainer;
    InfoPanel& infoPanel;
    Button& confirmButton;

    /// Draws the offer.
    void InitContent();
    /// From left to right.
    const std::vector<SkillInfo*>& SkillInfos() const { return _skillInfos; }

    /// Forced shut with nothing chosen, it spends nothing and ends the level-up.
    void OnPopupClose() override;

private:
    void BuildOffer();
    SkillInfo& AddSkillInfo(const Core::Skill& skill);
    void OnMouseOverSkillInfo(SkillInfo& skillInfo);
    void OnMouseClickSkillInfo(SkillInfo& skillInfo);
    void UpdatePoses();
    void UpdateSkillInfoText();

    std::vector<SkillInfo*> _skillInfos;
    SkillInfo* _selectedSkillInfo = nullptr;
    SkillInfo* _hoveredSkillInfo = nullptr;
};

}  // namespace Vessa::UI
