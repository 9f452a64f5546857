#pragma once

#include <string>
#include <string_view>

#include "content/Items.h"
#include "engine/text/Text.h"
#include "ui/hud/AbstractAbility.h"

namespace Vessa::UI {

/// The cell of a skill, with a star for each level.
class SkillInfo : public AbstractAbility {
public:
    /// Not a skill, but the chest that a level-up offers instead of one.
    static constexpr std::string_view CHEST_SKILL_NAME = "CHEST";

    enum class Caption { none, name };
    SkillInfo(float size, Caption caption);

    /// Fills the slot behind the picture from the foot up as the level rises.
    Image& maskImage;
    std::string skillName;
    /// Null without a caption.
    Text* nameText = nullptr;

    /// With `offIfLevel0` a skill that is not learnt yet is greyed and nameless.
    void SetData(const Core::Skill& skill, bool offIfLevel0);
    int SkillLevel() const { return _skillLevel; }
    std::string GetInfoText() const override;

private:
    void ShowStars(bool learnt);

    Node& _stars;
    int _skillLevel = 0;
};

}  // namespace Vessa::UI
