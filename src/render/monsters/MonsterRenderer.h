#pragma once

#include <string_view>
#include <vector>

#include "content/Monster.h"
#include "engine/Engine.h"

namespace Vessa::Renderer {

/// The view of one monster: its animated body and the indicators of its state. It finds its parts among
/// the nodes of its template, by name; an indicator that the template lacks is not shown.
class MonsterRenderer : public Component {
public:
    MonsterRenderer();

    virtual void SetData(Core::MonsterPtr shown, int boardColumn);
    /// Stone when petrified, dimmed in the rows that wait.
    virtual void UpdateMaterial();
    void UpdateAll() { SetData(monster, column); }

    void UpdateCrown();
    void UpdateStunnedIndicator();
    void UpdateArmorIndicator();
    void UpdateShieldIndicator();
    void UpdateDamageIncreasedIndicator();
    void UpdateShapeshifterIndicator();

    // Reactions of the body that play over whatever its animator is doing.
    /// Whitens and squashes for a moment.
    void Flinch();
    /// Hops along while its slot moves to another row.
    void Walk();
    /// Leaves an effect that outlasts the slot; a node "ghost" in it gets the body's picture.
    void LeaveBehind(std::string_view effect) const;
    /// Hides the view, which shatters unless it has been taken or has burst.
    void Vanish();

    // Animation events.
    /// Empties the monster's cell and hides the view; nothing for a monster that has left the board.
    void RemoveMonster();
    void RemoveMonsterAndManageBoard();
    void DestroyMonster();
    void DestroyMonsterRenderer();

    void OnEnable() override;

    Core::MonsterPtr monster;
    int column = 0;
    /// Set once a click has taken it; some objects stay in their cell while their pickup plays.
    bool taken = false;

    Animator* animator;
    Node* stunnedRenderer;
    SpriteRenderer* armorRenderer;
    SpriteRenderer* helmRenderer;
    SpriteRenderer* shieldRenderer;
    SpriteRenderer* crownRenderer;
    SpriteRenderer* weaponRenderer;
    std::vector<const Sprite*> deadSprites;
    float deadSpritesScale = 1;
    /// What flies at Vessa when it attacks; null for nothing.
    const Template* missile = nullptr;
    /// By `Monster::weaponImage`.
    std::vector<const Sprite*> weaponSprites;
    /// From life 2 on; when empty the shared ones are used.
    std::vector<const Sprite*> armorSprites;

protected:
    /// -1 off the board.
    int Row() const;

private:
    SpriteRenderer* FindPart(std::string_view name) const;
    void SyncAnimator();
    void StandStillWhilePetrified();
    void BreatheOutOfStep();
    void ShowIndicator(Handle<Node>& indicator, bool shown, const Template* indicatorTemplate);

    Handle<Node> _shapeshifterIndicator;
    Handle<Node> _damageIncreasedRenderer;
    Node& _figure;
    Tween _flinch;
    Tween _walk;
};

}  // namespace Vessa::Renderer
