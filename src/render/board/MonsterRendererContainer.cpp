/*
 * Moves a slot's node to its row and shows or hides it by the row its monster has in the model,
 * which must therefore be changed before the slot is placed. SetBasePosition jumps and
 * DoBasePosition walks; both then bring `_shown` in line with Visible. Position, scale, lift and
 * recoil have a tween each, and the old one is killed before another starts, so no two drive the
 * same value.
 */
#include "render/board/MonsterRendererContainer.h"

#include "core/rules/Board.h"
#include "flow/Game.h"
#include "render/board/BoardRenderer.h"
#include "render/monsters/MonsterRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {
constexpr float MOVE_DURATION = MonsterRendererConstants::MonsterMoveForwardDuration;
}

void MonsterRendererContainer::Init(MonsterRenderer& renderer) {
    monsterRenderer = renderer;
    // Only on a difference, so that a new view does not cut short a scaling that is already right.
    if (Visible() != _shown) ShowOrHideAtOnce();
}

void MonsterRendererContainer::ShowOrHideAtOnce() {
    _scale.Kill();
    _shown = Visible();
    node.Scaled(_shown ? BoardRenderer::MONSTER_DEFAULT_SCALE : 0).SetActive(_shown);
}

bool MonsterRendererContainer::Visible() const {
    // Without a view there is no monster to look up, so the last state stands.
    if (!monsterRenderer) return _shown;
    const Game& game = *Game::Instance;
    // One row more than PlaceGrid's index suggests is not shown: with `action` 3, rows 0 to 4 are
    // visible and row 5 is hidden.
    return game.level->FindMonsterPosition(monsterRenderer->monster).y <=
           game.run->CurrentFloor()->action + 1;
}

void MonsterRendererContainer::SetBasePosition(Vec2 position, int i, int j) {
    _move.Kill();
    node.position = _basePosition = position;
    ShowOrHideAtOnce();
    UpdateOrderInLayer(i, j);
}

void MonsterRendererContainer::DoBasePosition(Vec2 position, int i, int j) {
    if (!monsterRenderer) return;
    // A slot already bound for this place keeps its running tween. The steps below still run, as
    // the monster's visibility may have changed.
    if (position != _basePosition) {
        _basePosition = position;
        _move.Kill();
        _move = Tweens::Move(node, position, MOVE_DURATION);
        monsterRenderer->Walk();
    }
    monsterRenderer->UpdateMaterial();
    DOScaleIfNeeded();
    UpdateOrderInLayer(i, j);
}

void MonsterRendererContainer::DOScaleIfNeeded() {
    if (Visible() == _shown) return;
    // Flipped when the scaling starts, so a repeated call during it does not start it again.
    _shown = !_shown;
    _scale.Kill();
    // Needed before growing, as a hidden slot is inactive; a shrinking one is switched off only at
    // the end.
    node.SetActive(true);
    _scale = Tweens::Scale(node, _shown ? BoardRenderer::MONSTER_DEFAULT_SCALE : 0, MOVE_DURATION);
    if (!_shown) _scale.OnComplete([this] { node.SetActive(false); });
}

// Hovering and recoiling go into the node's pose, so that neither can pull a slot off its way to a row.
void MonsterRendererContainer::SetHovered(bool hovered) {
    if (hovered == _hovered) return;
    _hovered = hovered;
    _liftTween.Kill();
    // Starts from the present lift, so leaving halfway does not make the monster jump.
    _liftTween = Tweens::Value(*this, _lift, hovered ? 1 : 0, BoardRenderer::MONSTER_HOVER_DURATION,
                               [this](float lift) {
                                   _lift = lift;
                                   UpdatePose();
                               });
}

void MonsterRendererContainer::Punch() {
    _punchTween.Kill();
    _punchTween =
        Tweens::Value(*this, BoardRenderer::PUNCH_MONSTER_STRENGTH, 0, BoardRenderer::PUNCH_MONSTER_DURATION,
                      [this](float recoil) {
                          _recoil = recoil;
                          UpdatePose();
                      })
            .Eased(Ease::outCirc);
}

void MonsterRendererContainer::UpdatePose() {
    // Half lifted, the scale is 1.05 and the offset 0.08 upwards; a recoil is added to that
    // offset.
    node.pose.scale = Vec2(Lerp(1, BoardRenderer::MONSTER_HOVER_SCALE, _lift));
    node.pose.offset =
        BoardRenderer::GetPunchMonsterDirection() * _recoil + Vec2(0, BoardRenderer::MONSTER_HOVER_Y * _lift);
}

void MonsterRendererContainer::UpdateOrderInLayer(int i, int j) {
    GameUtil::SetSpritesSortingOrder(i, j, node);
}

void MonsterRendererContainer::AddBatShield(const Template* batShieldTemplate) {
    // One shield at most, and none without a view, whose monster gives the cell for the sorting
    // order.
    if (_batShield || !batShieldTemplate || !monsterRenderer) return;
    _batShield = batShieldTemplate->Instantiate(node);
    const Vector2I cell = Game::Instance->level->FindMonsterPosition(monsterRenderer->monster);
    GameUtil::SetSpritesSortingOrder(cell.x, cell.y, *_batShield);
}

void MonsterRendererContainer::RemoveBatShield() {
    if (_batShield) _batShield->Hidden().Destroy();
    // Lets AddBatShield put up a new one later.
    _batShield = nullptr;
}

}  // namespace Vessa::Renderer
