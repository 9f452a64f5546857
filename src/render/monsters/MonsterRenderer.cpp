/*
 * Shows one monster's state on its node. `SetData` binds the monster, refreshes its indicators and
 * material, and then sets up the animator for a new monster or hides a known one whose life has
 * run out. Control also runs the other way: events in the animations call back into the board and
 * the turn controller. `Flinch` and `Walk` write to the pose of `_figure` instead of the
 * animator's parameters. The update methods dereference `monster`, so it has to be bound before
 * they are called.
 */
#include "render/monsters/MonsterRenderer.h"

#include <numbers>

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/Damage.h"
#include "engine/scene/Require.h"
#include "flow/Game.h"
#include "foundation/Utility.h"
#include "render/Effects.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "turn/TurnController.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

constexpr int HELM_LIFE = 3;
/// Longer than the states that a monster's state passes through on the way to the pose that shows it.
constexpr float PETRIFIED_POSE_SETTLING = 1;

const MonsterRendererConstants& Shared() {
    return *MonsterRendererConstants::Instance;
}

/// The view may outlast the run that it was made for.
bool OnAFloor() {
    const Game* game = Game::Instance;
    return game && game->level && game->run && game->run->CurrentFloor();
}

int ActingRows() {
    return CurrentFloor().action;
}

// A part that the template lacks is skipped. The sprite is set even when the part is hidden, so
// null is an ordinary value for it then.
void Show(SpriteRenderer* part, bool shown, const Sprite* sprite) {
    if (!part) return;
    part->node.SetActive(shown);
    part->sprite = sprite;
}

}  // namespace

MonsterRenderer::MonsterRenderer()
    : animator(&Require<Animator>(node)),
      stunnedRenderer(node.FindDeep("stun")),
      armorRenderer(FindPart("armor")),
      helmRenderer(FindPart("helm")),
      shieldRenderer(FindPart("shield")),
      crownRenderer(FindPart("crown")),
      weaponRenderer(FindPart("weapon")),
      _figure(node.Require("reaction")) {
    animator->On("RemoveMonster", [this] { RemoveMonster(); });
    animator->On("RemoveMonsterAndManageBoard", [this] { RemoveMonsterAndManageBoard(); });
    animator->On("DestroyMonster", [this] { DestroyMonster(); });
    animator->On("DestroyMonsterRenderer", [this] { DestroyMonsterRenderer(); });
    // `missile` is read when the event fires, so it can be set after construction.
    animator->On("Shoot", [this] {
        if (missile) Effects::Shoot(*missile, node);
    });
    animator->On("Effect", [this](const std::string& effect) { LeaveBehind(effect); });
}

SpriteRenderer* MonsterRenderer::FindPart(std::string_view name) const {
    const Node* part = node.FindDeep(name);
    return part ? part->Get<SpriteRenderer>() : nullptr;
}

// Searches the level on every call, so the row follows the monster as it moves. There must be a
// game with a level.
int MonsterRenderer::Row() const {
    return Game::Instance->level->FindMonsterPosition(monster).y;
}

void MonsterRenderer::SetData(MonsterPtr shown, int boardColumn) {
    // Has to be compared before the move, which overwrites `monster` and empties `shown`.
    // `UpdateAll` passes the monster already bound and so takes the rebound way.
    const bool rebound = shown == monster;
    monster = std::move(shown);
    column = boardColumn;

    UpdateCrown();
    if (weaponRenderer && !weaponSprites.empty()) {
        weaponRenderer->sprite = weaponSprites.at(static_cast<std::size_t>(monster->weaponImage));
    }
    UpdateStunnedIndicator();
    UpdateArmorIndicator();
    UpdateShieldIndicator();
    UpdateDamageIncreasedIndicator();
    UpdateShapeshifterIndicator();
    UpdateMaterial();

    if (!rebound) {
        // Only a newly bound monster gets this, because it also restarts the current animation at
        // a phase of its own. On a mere refresh the body would visibly jump.
        SyncAnimator();
    } else if (monster->life <= 0) {
        // A broken object is gone at once, though its slot waits for the pieces to land.
        Vanish();
    }
    StandStillWhilePetrified();
}

// The rules pause a monster's animation when they petrify it, and nothing may wait for stone to move. A view
// made for a monster that is stone already, as a save brings it back, pauses too, once its animation has
// come to the pose that the monster's state leads to.
void MonsterRenderer::StandStillWhilePetrified() {
    // Enabling comes first so that a monster which is no longer stone moves again, and so that the
    // animator runs while it is advanced to its pose.
    animator->SetEnabled(true);
    if (!monster->petrified) return;
    // Hidden, it takes the pose when it is shown.
    if (animator->IsActive()) animator->Advance(PETRIFIED_POSE_SETTLING);
    animator->SetEnabled(false);
}

void MonsterRenderer::UpdateMaterial() {
    const BoardRenderer& board = *LevelRenderer::Instance->boardRenderer;
    // With 3 acting rows, row 2 gives -1 and keeps the plain material, row 3 gives 0 and takes the
    // first hidden look, and row 4 gives 1 and takes the second. A monster off the board has row
    // -1 and is not dimmed.
    const int rowsBehind = Row() - ActingRows();
    const Material* material =
        monster->petrified ? board.petrifiedMonsterMaterial : board.defaultMonsterMaterial;
    // Works on a copy, as the board's materials are shared. A hidden look replaces the whole copy,
    // so the greyscale is put back afterwards to keep a petrified monster looking like stone in
    // the waiting rows.
    Material shown = *material;
    if (rowsBehind >= 0) {
        const auto key = rowsBehind == 0 ? "HiddenMonster1_" : "HiddenMonster2_";
        if (const Material* hidden = BoardRenderer::GetHiddenMonster1Material(key)) shown = *hidden;
        shown.greyscale = material->greyscale;
    }
    Utility::SetMaterialOnEverySprite(node, shown, true);
    animator->SetBool("Petrified", monster->petrified);
}

void MonsterRenderer::UpdateCrown() {
    Show(crownRenderer, monster->crown != Monster::Crown::noCrown, Shared().GetCrownSprite(monster->crown));
}

void MonsterRenderer::UpdateStunnedIndicator() {
    animator->SetBool("Stunned", monster->stunned > 0);
    if (!stunnedRenderer) return;
    // Activated before its number is set, since a hidden animator would forget it.
    stunnedRenderer->SetActive(monster->stunned > 0);
    Require<Animator>(*stunnedRenderer).SetInteger("Stun", monster->stunned);
}

// Armor starts at life 2 and the helm at 3: a demon with life 1 shows neither, with life 2 only
// armor, with life 3 both. Anything that is not a demon shows neither at any life.
void MonsterRenderer::UpdateArmorIndicator() {
    const Sprite* armor = armorSprites.empty()
                              ? Shared().GetArmorSprite(*monster)
                              : MonsterRendererConstants::ArmorForLife(armorSprites, monster->life);
    Show(armorRenderer, monster->demon && armor, armor);
    if (helmRenderer) helmRenderer->node.SetActive(monster->demon && monster->life >= HELM_LIFE);
}

void MonsterRenderer::UpdateShieldIndicator() {
    Show(shieldRenderer, monster->shield != Monster::Shield::none,
         Shared().GetShieldSprite(monster->shield, monster->shieldLife));
}

void MonsterRenderer::UpdateDamageIncreasedIndicator() {
    const Vector2I cell = Game::Instance->level->FindMonsterPosition(monster);
    ShowIndicator(_damageIncreasedRenderer, GameUtil::GetIncreaseDamageMultiplier(*monster, cell) > 1,
                  Shared().damageIncreasedRendererTemplate);
}

void MonsterRenderer::UpdateShapeshifterIndicator() {
    ShowIndicator(_shapeshifterIndicator, monster->metamorph, Shared().shapeshifterIndicatorTemplate);
}

// Acts only when the wanted state differs from the present one, so repeated refreshes neither
// stack copies nor replace an indicator that is already there. The handle is cleared on
// destruction so that the next showing creates a new one.
void MonsterRenderer::ShowIndicator(Handle<Node>& indicator, bool shown, const Template* indicatorTemplate) {
    if (shown && !indicator && indicatorTemplate) {
        indicator = indicatorTemplate->Instantiate(node);
        indicator->position -= node.position;
    } else if (!shown && indicator) {
        indicator->Destroy();
        indicator = nullptr;
    }
}

void MonsterRenderer::OnEnable() {
    // The node can be enabled before a monster is bound or after its run has ended. `SyncAnimator`
    // needs both the monster and the level.
    if (!monster || !OnAFloor()) return;
    SyncAnimator();
    StandStillWhilePetrified();
}

// An animator forgets its parameters whenever it is hidden.
void MonsterRenderer::SyncAnimator() {
    const int row = Row();
    // With 3 acting rows this covers rows 1 to 4, which takes in the first waiting row. Elsewhere
    // the parameter is left as it is.
    if (monster->jump && row >= 1 && row <= ActingRows() + 1) {
        animator->SetBool("BeforeJump", monster->jumpCounter == 1);
    }
    animator->SetInteger("Life", monster->life);
    animator->SetInteger("SpecificState", monster->specificState);
    animator->SetBool("Petrified", monster->petrified);
    UpdateStunnedIndicator();
    if (const Node* scale = node.Find("scale"))
        Require<Animator>(*scale).SetInteger("State", monster->specificState);
    BreatheOutOfStep();
}

// The phase comes from the cell, as looks must not draw on the rules' random numbers.
void MonsterRenderer::BreatheOutOfStep() {
    constexpr std::uint64_t PHASES = 97;
    // A hidden or busy animator keeps its own timing. Otherwise the phase is a remainder from 0 to
    // 96 divided by 97, so it stays below 1, and the same cell gives the same phase each time.
    if (!animator->IsActive() || animator->IsBusy()) return;
    const auto cell = static_cast<std::uint64_t>(Vector2I{column, Row()}.GetHashCode());
    animator->Play(std::string(animator->StateName()),
                   static_cast<float>(Random::Mix(cell) % PHASES) / PHASES);
}

void MonsterRenderer::Flinch() {
    constexpr float DURATION = 0.22f;
    static constexpr Vec2 SQUASH{0.16f, -0.14f};
    // A second hit starts over instead of competing with the first tween for the same pose.
    // Strength falls from 1 to 0, so the scale goes from (1.16, 0.86) back to exactly 1.
    _flinch.Kill();
    _flinch = Tweens::Value(*this, 1, 0, DURATION, [this](float strength) {
                  _figure.pose.flash = strength;
                  _figure.pose.scale = 1.0f + SQUASH * strength;
              }).Eased(Ease::inQuad);
}

void MonsterRenderer::Walk() {
    constexpr float HOPS = 2;
    constexpr float HEIGHT = 0.09f;
    constexpr float SWAY = 4;
    // Anything that is not alive, or hides that it is, slides.
    if (!monster->demon || monster->petrified || monster->family == Monster::Family::chest) return;
    _walk.Kill();
    _walk = Tweens::Value(*this, 0, HOPS * std::numbers::pi_v<float>,
                          MonsterRendererConstants::MonsterMoveForwardDuration, [this](float phase) {
                              // The phase runs from 0 to two pi. The absolute sine makes two hops
                              // of it, while the signed one tilts the body by up to 4 one way in
                              // the first hop and the other way in the second. Both end at zero,
                              // so nothing needs resetting.
                              _figure.pose.offset.y = HEIGHT * std::abs(std::sin(phase));
                              _figure.pose.rotation = SWAY * std::sin(phase);
                          });
}

void MonsterRenderer::LeaveBehind(std::string_view effect) const {
    if (!node.ActiveInHierarchy()) return;
    // The effect goes beside the slot, under the slot's own parent, so it stays when the slot is
    // removed. The view therefore needs a parent and a grandparent.
    const Node& slot = *node.Parent();
    Node& left = Templates::Instantiate(effect, *slot.Parent()).At(slot.position);
    const SpriteRenderer* body = FindPart("body");
    Node* ghost = left.FindDeep("ghost");
    if (!body || !ghost) return;
    auto& copy = Require<SpriteRenderer>(*ghost);
    ghost->scale = _figure.Parent()->scale;
    // The posed picture comes first, so the ghost matches what the body shows at this moment and
    // not just its base sprite.
    copy.sprite = body->posedSprite ? body->posedSprite : body->sprite;
    copy.material = body->material;
    copy.order = body->order;
}

void MonsterRenderer::Vanish() {
    const bool hadItsOwnEffect =
        taken || monster->family == Monster::Family::bomb || monster->family == Monster::Family::tear;
    // Must come before the node is hidden, as `LeaveBehind` does nothing for an inactive view.
    if (!hadItsOwnEffect) LeaveBehind("death_shatter");
    node.SetActive(false);
}

void MonsterRenderer::RemoveMonster() {
    if (!OnAFloor()) return;
    const Vector2I cell = Game::Instance->level->FindMonsterPosition(monster);
    if (cell != NO_CELL) GameUtil::DisableMonster(cell, true);
}

void MonsterRenderer::RemoveMonsterAndManageBoard() {
    // Asked here as well as in `RemoveMonster`, because the turn controller is called even when
    // the monster had already left its cell.
    if (!OnAFloor()) return;
    RemoveMonster();
    Turns().ManageBoardAfterPickup();
}

// Leaves the kill to the turn controller, which gets the monster with its cell. The view itself is
// not touched here.
void MonsterRenderer::DestroyMonster() {
    if (!OnAFloor()) return;
    const Vector2I cell = Game::Instance->level->FindMonsterPosition(monster);
    if (cell != NO_CELL) Turns().AddDeathAnimation(Card::KillEffect::cut, monster, cell, false);
}

// Touches nothing but its own node, so unlike the other removals it needs no floor.
void MonsterRenderer::DestroyMonsterRenderer() {
    node.Destroy();
}

}  // namespace Vessa::Renderer
