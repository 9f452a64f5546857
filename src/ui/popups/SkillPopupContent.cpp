/*
 * Shows a cell for each skill but the chest, above a panel that explains them. The constructor
 * builds the cells once, and OnEnable refills them from the current run. The panel starts with the
 * missing experience and switches to a skill's text on hover.
 */
#include "ui/popups/SkillPopupContent.h"

#include "content/DataManager.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "localization/LocalizationManager.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/SkillInfo.h"
#include "ui/popups/Offer.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {

using Core::Game;

constexpr float CELL_SIZE = 104;

SkillPopupContent::SkillPopupContent()
    : AbstractPopupContent("skills", {1020, 440}),
      skillInfoList(Offer::AddRow(node, 26).At(0, 92)),
      infoPanel(InfoPanel::Create(node, 900)),
      confirmButton(AddConfirmButton()) {
    infoPanel.node.At(0, -30);
    infoPanel.minHeight = 76;
    // The last skill of the registry is the chest.
    for (int i = 1; i < std::ssize(Core::Content().skills); ++i) {
        auto& cell = skillInfoList.AddChild("skill").Add<SkillInfo>(CELL_SIZE, SkillInfo::Caption::name);
        cell.mouseOverListeners.Add([this, &cell] { OnMouseOverSkillInfo(cell); });
        skillInfos.push_back(&cell);
    }
    Offer::FitRow(skillInfoList);
}

void SkillPopupContent::OnEnable() {
    const Core::Run& run = *Game::Instance->run;
    infoPanel.SetData(
        Localization::Translate("Window_Description_Bonus_showSkills",
                                Core::GameUtil::GetRemainingXPToLevelUp(run.XP(), run.SkillLevel())));
    // The cells were made in registry order and the chest comes last, so cell i belongs to skill
    // i. With five registry entries there are four cells.
    for (std::size_t i = 0; i < skillInfos.size(); ++i) {
        skillInfos[i]->SetData(Core::Content().skills[i], true);
    }
    Frame().LinkToCloseControl({skillInfos.begin(), skillInfos.end()});
}

void SkillPopupContent::OnMouseOverSkillInfo(const SkillInfo& skillInfo) {
    // A skill not yet raised stays silent and leaves the panel's current text in place.
    if (skillInfo.SkillLevel() <= 0) return;
    PlaySound("menu_select");
    infoPanel.SetData(skillInfo.GetInfoText());
}

void SkillPopupContent::OnPopupClose() {
    // Reports the closing to the tutorial, which has a state type for it.
    Game::Instance->tutorialController->OnAction(Core::TutorialController::StateType::CLOSE_SKILL_POPUP);
}

}  // namespace Vessa::UI
