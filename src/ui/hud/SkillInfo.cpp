/*
 * Fills the cell of a skill from its level in the current run: icon, name, stars and a mask that
 * rises with the level. SetData reads the level once, so a cell shows a later change only after
 * another call. The info text is instead made from the run whenever it is asked for.
 */
#include "ui/hud/SkillInfo.h"

#include "core/InPlay.h"
#include "flow/Game.h"
#include "ui/Descriptions.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

using Core::Game;

Image& AddLevelMask(Node& cell, const Image& icon) {
    Image& mask = AddPicture(cell, "ui_panel_white", cell.size * 0.84f, Theme::LAPIS.WithAlpha(0.6f));
    mask.borderScale = 0.5f;
    mask.fill = Image::Fill::fromBottom;
    // Takes the icon's place among the children and pushes the icon one further, so the mask lies
    // behind it.
    mask.node.SetSiblingIndex(icon.node.SiblingIndex());
    return mask;
}

std::string IconPath(const std::string& skillName) {
    // The chest has a second picture for when the memory is held; its path ends in "_big".
    const bool bigChest = skillName == SkillInfo::CHEST_SKILL_NAME && Core::HasMemory("chest_in_upgrade");
    return Utf8::ToLower("skill_" + skillName + (bigChest ? "_big" : ""));
}

}  // namespace

SkillInfo::SkillInfo(float size, Caption caption)
    : AbstractAbility(size),
      maskImage(AddLevelMask(node, icon)),
      _stars(node.AddChild("stars").At(0, -size * 0.45f)) {
    // Without a caption no text is made, which is why SetData tests `nameText`.
    if (caption == Caption::none) return;
    nameText =
        &AddLabel(node, "", {.box = {size + 16, 46}, .size = 18, .bold = true, .alignment = Anchor::top});
    nameText->node.At(0, -size * 0.6f - 24);
}

void SkillInfo::SetData(const Core::Skill& skill, bool offIfLevel0) {
    skillName = skill.name;
    node.name = skill.name;
    _skillLevel = Game::Instance->run->GetSkillLevel(Core::Content().FindSkillIndexByName(skillName));
    // With `offIfLevel0` false, a skill at level 0 is shown like a learnt one.
    const bool learnt = _skillLevel > 0 || !offIfLevel0;

    icon.Load(IconPath(skillName));
    icon.material = MaterialFor(learnt);
    if (nameText) {
        nameText->node.SetActive(learnt);
        SetLabelKey(*nameText, "Skill_" + skillName);
    }
    ShowStars(learnt);
    // Both are cast, as whole numbers would give 0 below the top level. Level 2 of 4 fills half.
    maskImage.fillAmount =
        static_cast<float>(_skillLevel) / static_cast<float>(Core::Constants::Instance->SKILL_MAX_LEVEL);
}

void SkillInfo::ShowStars(bool learnt) {
    // The stars are made anew each time, so the old ones must go first or they would pile up.
    _stars.DestroyChildren();
    if (skillName == CHEST_SKILL_NAME) return;
    const int count = Core::Constants::Instance->SKILL_MAX_LEVEL;
    // The row takes 0.84 of the cell. In a cell 100 wide, four stars are 21 each; two are 28,
    // sized as if there were three.
    const float size = node.size.x * 0.84f / static_cast<float>(std::max(count, 3));
    for (int i = 0; i < count; ++i) {
        Image& star = AddIcon(_stars, i < _skillLevel ? "ui_star" : "ui_star_empty", size);
        star.node.At(Centred(i, count) * size, 0);
        star.material.greyscale = !learnt;
    }
}

std::string SkillInfo::GetInfoText() const {
    // Uses the name that SetData stored, so it needs that call first, and a run.
    return Core::GameUtil::GetSkillInfoText(skillName, *Game::Instance->run);
}

}  // namespace Vessa::UI
