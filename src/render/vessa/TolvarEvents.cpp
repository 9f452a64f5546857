/*
 * Ties named animation events to effects in the game, for two kinds of animator. Each constructor
 * finds the Animator on its own node and registers handlers there; after that the clips decide
 * when anything happens. In the last cutscene the clips carry the node to Vessa, strike the
 * monsters and start the closing cinematic, while in the rescue animations they crush the monsters
 * or open the offer of help. The handlers reach the rest of the game through the LevelRenderer and
 * Game singletons, so both must exist by the time an event fires.
 */
#include "render/vessa/TolvarEvents.h"

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
#include "engine/scene/Require.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/popups/TolvarHelpPopupContent.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

constexpr float STAMP_SHAKE = 0.16f;

/// One stretch of Tolvar's way to Vessa: where it ends, seen from her, and how long "Final" gives it.
struct Stretch {
    Vec2 fromVessa;
    float duration;
};
constexpr Stretch HOPS{{1.87f, -0.09f}, 2};
// From the end of HOPS this covers 1.87 - 0.8 = 1.07 units along x in 0.45 s, at an unchanged
// height.
constexpr Stretch LEAP{{0.8f, -0.09f}, 0.45f};

// The goal is worked out once, when the event fires, so the tween does not follow Vessa if she
// moves during it.
void Approach(Node& tolvar, Stretch stretch) {
    const Vec2 goal = LevelRenderer::Instance->vessaRenderer->node.WorldPosition() + stretch.fromVessa;
    Tweens::MoveWorld(tolvar, goal, stretch.duration).Eased(Ease::linear);
}

// The damage is handed to StartOnFloor and not awaited, so a loop can start it for several
// monsters in one go.
void Crush(const MonsterPtr& monster) {
    Game::Instance->StartOnFloor(
        Turns().DamageMonster(monster, {.damageTypeForMagicFriend = Card::DamageType::unstoppable,
                                        .damage = OBLITERATING_DAMAGE,
                                        .droppedBombs = NewBombList(),
                                        .allowEarnXP = false}));
}

void VessaTolvarFinal() {
    Animator& vessa = *LevelRenderer::Instance->vessaRenderer->animator;
    vessa.SetBool("TolvarReduce", false);
    // VessaRenderer::OnEnable clears this flag again when she is next shown.
    vessa.SetBool("TolvarFinal", true);
    LevelRenderer::Instance->SetInteractionPermitted(false);
}

void DestroyMonstersEvent() {
    for (const MonsterPtr& monster : GameUtil::AllMonsters()) {
        if (monster->family == Monster::Family::tear) {
            // Tears get their animation trigger and no damage from here; the tolvar family is
            // passed over entirely.
            MonsterUtil::SetTrigger(monster, "Explosion");
        } else if (monster->family != Monster::Family::tolvar) {
            Crush(monster);
        }
    }
}

void CinematicFinal() {
    LevelRenderer::Instance->SetFloorFxEnabled(false);
    Game::Instance->cinematicController->PlayCinematic(CinematicName::TOLVAR_MENDED);
}

void OnTolvarStampMonsters() {
    // No family is spared here, unlike in DestroyMonstersEvent.
    for (const MonsterPtr& monster : GameUtil::AllMonsters(CurrentFloor().action)) Crush(monster);
    LevelRenderer::Instance->mainCamera->Shake(STAMP_SHAKE);
}

void OfferHelp(GameOverCause cause) {
    UI::TolvarHelpPopupContent& offer = *LevelRenderer::Instance->popupRenderer->tolvarHelpPopupContent;
    offer.SetData(cause);
    offer.Open();
}

}  // namespace

TolvarAnimatorEvent::TolvarAnimatorEvent() {
    Animator& animator = Require<Animator>(node);
    animator.On("changeMusicFinalCutsceneIntro",
                [] { Game::Instance->audioController->changeMusicFinalCutsceneIntro(); });
    animator.On("VessaTolvarFinal", [] { VessaTolvarFinal(); });
    animator.On("DestroyMonstersEvent", [] { DestroyMonstersEvent(); });
    animator.On("HopToVessa", [this] { Approach(node, HOPS); });
    animator.On("LeapIntoHerArms", [this] { Approach(node, LEAP); });
    animator.On("CinematicFinal", [] { CinematicFinal(); });
}

TolvarHelpAnimatorEvent::TolvarHelpAnimatorEvent() {
    Animator& animator = Require<Animator>(node);
    animator.On("OnTolvarStampMonsters", [] { OnTolvarStampMonsters(); });
    animator.On("OnEmptyDeckAnimationEnd", [] { OfferHelp(GameOverCause::emptyDeck); });
    animator.On("OnDeathAnimationEnd", [] { OfferHelp(GameOverCause::health); });
}

}  // namespace Vessa::Renderer
