/*
 * Offers a row of randomly drawn skills with the chest among them, and settles the level-up once
 * the popup closes. BuildOffer fills the row. The mouse handlers then only move two pointers into
 * it, one for the hovered cell and one for the selected cell, and the poses, the panel text and
 * the confirm button follow from those. Choosing a cell costs nothing yet: OnPopupClose takes the
 * experience, then either raises the skill or opens the chest.
 */
#include "ui/popups/SkillLevelUpPopupContent.h"

#include "core/InPlay.h"
#include "core/PlayerController.h"
#include "core/rules/Chests.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "ui/Descriptions.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/AbilitiesList.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/SkillInfo.h"
#include "ui/popups/Offer.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Core::Skill;
using Renderer::LevelRenderer;
namespace GameUtil = Core::GameUtil;

constexpr float CELL_SIZE = 120;
constexpr float OVER_SCALE = 1.03f;
constexpr float SELECTED_SCALE = 1.12f;
constexpr float TRANSITION_DURATION = 0.15f;
constexpr int MAX_HEALTH_PER_LIFE_LEVEL = 10;
constexpr int SHIELD_TURNS_PER_SHIELD_LEVEL = 2;

/// The skills that can still rise. The last of the registry is the chest.
std::vector<const Skill*> Candidates() {
    const Core::Run& run = *Game::Instance->run;
    const Core::Constants& constants = *Core::Constants::Instance;
    // The cap on the run's overall skill level empties the whole list, even when single skills are
    // below their own maximum. The offer is then the chest alone.
    if (run.SkillLevel() >= constants.MAX_SKILL_UPGRADES) return {};

    const std::vector<Skill>& skills = Core::Content().skills;
    const bool noShield = Core::HasFriend("tactic");
    std::vector<const Skill*> candidates;
    // The index doubles as the key for the run's skill levels, so it must stay the position in the
    // registry.
    for (int i = 0; i < std::ssize(skills) - 1; ++i) {
        const Skill& skill = skills[static_cast<std::size_t>(i)];
        if (noShield && skill.name == "SHIELD") continue;
        if (run.GetSkillLevel(i) < constants.SKILL_MAX_LEVEL) candidates.push_back(&skill);
    }
    return candidates;
}

// Stores the new level first, then applies the immediate effect of the three skills that have one.
// Other skills only get the higher level.
void RaiseSkill(const std::string& name) {
    Core::Run& run = *Game::Instance->run;
    Core::PlayerController& player = *Game::Instance->playerController;
    const int index = Core::Content().FindSkillIndexByName(name);
    run.SetSkillLevel(index, run.GetSkillLevel(index) + 1);
    LevelRenderer::Instance->abilitiesList->UpdateContent();

    if (name == "LIFE") {
        player.ChangeMaxHealth(MAX_HEALTH_PER_LIFE_LEVEL, false, false);
        // Reads the maximum after it was raised, so this heals to full. If the maximum went from
        // 30 to 40 with 12 health left, the change is 28.
        player.ChangeHealth(run.maxHealth - run.currentHealth);
    } else if (name == "SHIELD") {
        player.IncreaseShieldTurnCount(SHIELD_TURNS_PER_SHIELD_LEVEL);
    } else if (name == "TRICK") {
        run.SetTrickCounter(GameUtil::GetMaxTrickCounter());
        LevelRenderer::Instance->deckRenderer->UpdateTrickIndicator();
    }
}

}  // namespace

SkillLevelUpPopupContent::SkillLevelUpPopupContent()
    : AbstractPopupContent("skillLevelUp", Offer::NARROW),
      globalInfoText(Offer::AddPrompt(node, "Window_openUpgrade")),
      skillInfoContainer(Offer::AddRow(node, 48)),
      infoPanel(Offer::AddInfoPanel(node)),
      confirmButton(Offer::WithPlaceholder(AddConfirmButton("Answer_choose"))) {
    dismissible = false;
    skillInfoContainer.position.y += 30;
}

void SkillLevelUpPopupContent::InitContent() {
    Prepare([this] { BuildOffer(); });
}

void SkillLevelUpPopupContent::BuildOffer() {
    // Both pointers and the list refer to cells that DestroyChildren is about to remove, so they
    // are cleared first.
    _selectedSkillInfo = _hoveredSkillInfo = nullptr;
    _skillInfos.clear();
    skillInfoContainer.DestroyChildren();

    std::vector<const Skill*> candidates = Candidates();
    std::vector<const Skill*> offer;
    // Stops at the choice count or when the candidates run out, so the offer can be shorter than
    // the count.
    while (!candidates.empty() && std::ssize(offer) < GameUtil::GetSkillChoiceCount()) {
        offer.push_back(Offer::Draw(candidates));
    }
    // The chest is added outside the draw, so it is in every offer and takes no place from the
    // skills.
    const Skill& chest = Core::Content().skills.back();
    offer.insert(offer.begin() + Random::Range(0, static_cast<int>(offer.size())), &chest);
    for (const Skill* skill : offer) _skillInfos.push_back(&AddSkillInfo(*skill));

    Offer::FitRow(skillInfoContainer);
    Frame().LinkToCloseControl({_skillInfos.begin(), _skillInfos.end()});
    UpdateSkillInfoText();
    confirmButton.node.SetActive(false);
}

SkillInfo& SkillLevelUpPopupContent::AddSkillInfo(const Skill& skill) {
    auto& cell = skillInfoContainer.AddChild(skill.name).Add<SkillInfo>(CELL_SIZE, SkillInfo::Caption::name);
    cell.SetData(skill, false);
    // The listeners hold a reference to the cell they are registered on, so they need it only as
    // long as it exists itself.
    cell.mouseOverListeners.Add([this, &cell] { OnMouseOverSkillInfo(cell); });
    cell.mouseClickListeners.Add([this, &cell] { OnMouseClickSkillInfo(cell); });
    return cell;
}

void SkillLevelUpPopupContent::OnMouseOverSkillInfo(SkillInfo& skillInfo) {
    if (&skillInfo != _selectedSkillInfo) PlaySound("card_select");
    // Nothing resets this when the pointer leaves, so the panel keeps showing the last skill
    // looked at.
    _hoveredSkillInfo = &skillInfo;
    UpdatePoses();
    UpdateSkillInfoText();
}

void SkillLevelUpPopupContent::OnMouseClickSkillInfo(SkillInfo& skillInfo) {
    // A second click on the selected cell takes the selection back, which also hides the confirm
    // button.
    _selectedSkillInfo = &skillInfo == _selectedSkillInfo ? nullptr : &skillInfo;
    PlaySound("menu_click");
    UpdatePoses();
    UpdateSkillInfoText();
    confirmButton.node.SetActive(_selectedSkillInfo != nullptr);
}

void SkillLevelUpPopupContent::UpdatePoses() {
    for (SkillInfo* cell : _skillInfos) {
        const bool selected = cell == _selectedSkillInfo;
        // Selection wins over hovering: a cell that is both goes to 1.12, not 1.03.
        const float unselectedScale = cell == _hoveredSkillInfo ? OVER_SCALE : 1;
        cell->SetChosen(selected);
        Tweens::KillAll(cell->node);
        Tweens::Scale(cell->node, selected ? SELECTED_SCALE : unselectedScale, TRANSITION_DURATION);
    }
}

void SkillLevelUpPopupContent::UpdateSkillInfoText() {
    // The hovered skill comes first, so others can be read while one stays selected.
    if (const SkillInfo* shown = _hoveredSkillInfo ? _hoveredSkillInfo : _selectedSkillInfo) {
        infoPanel.SetData(GameUtil::GetSkillUpInfoText(shown->skillName));
    } else {
        infoPanel.SetEnabled(false);
    }
}

void SkillLevelUpPopupContent::OnPopupClose() {
    Core::PlayerController& player = *Game::Instance->playerController;
    // Clears the selection while reading it, so a repeated call could not charge for the same
    // choice again.
    const SkillInfo* chosen = std::exchange(_selectedSkillInfo, nullptr);
    // The price depends on the current skill level, so it is taken before RaiseSkill changes that
    // level.
    if (chosen) player.ChangeXP(-GameUtil::GetXPToLevelUp(Game::Instance->run->SkillLevel()));

    // This branch returns without LevelUpFinished, and the closing behaviour handed to the chest
    // carries the level-up on.
    if (chosen && chosen->skillName == SkillInfo::CHEST_SKILL_NAME) {
        // The level-up lasts until that chest is closed.
        GameUtil::OpenChest(Core::ChestType::regular, GameUtil::GetSkillLevelUpChestLife(),
                            {.behaviourOnClose = Core::BehaviourOnClose::skillLevelUp});
        player.UpdateXPCounter();
        PlaySound("power_select");
        return;
    }
    if (chosen) RaiseSkill(chosen->skillName);
    player.UpdateXPCounter();
    player.LevelUpFinished(Core::PlayerController::LevelUpType::Skill);
}

}  // namespace Vessa::UI
