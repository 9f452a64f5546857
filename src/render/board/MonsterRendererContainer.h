#pragma once

#include "engine/Engine.h"

namespace Vessa::Renderer {

class MonsterRenderer;

/// One slot of the board. It carries a monster's view from row to row, and hides it while it is far back.
class MonsterRendererContainer : public Component {
public:
    void Init(MonsterRenderer& renderer);
    /// Jumps to a place in its column.
    void SetBasePosition(Vec2 position, int i, int j);
    /// Walks there.
    void DoBasePosition(Vec2 position, int i, int j);
    /// Lifts and grows under the pointer, or settles again.
    void SetHovered(bool hovered);
    /// Recoils from a hit.
    void Punch();
    bool Visible() const;
    void UpdateOrderInLayer(int i, int j);

    void AddBatShield(const Template* batShieldTemplate);
    void RemoveBatShield();

    /// Empty once the view has been destroyed by its death.
    Handle<MonsterRenderer> monsterRenderer;

private:
    void ShowOrHideAtOnce();
    void DOScaleIfNeeded();
    void UpdatePose();

    Vec2 _basePosition{0};
    Handle<Node> _batShield;
    bool _shown = true;
    bool _hovered = false;
    float _lift = 0;
    float _recoil = 0;
    Tween _move;
    Tween _scale;
    Tween _liftTween;
    Tween _punchTween;
};

}  // namespace Vessa::Renderer
