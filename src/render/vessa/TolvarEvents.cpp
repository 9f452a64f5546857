#include "render/vessa/TolvarEvents.h"

#include "audio/AudioController.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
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

void Crush(const MonsterPtr& monster) {
    Game::Instance->StartOnFloor(Game::Instance->turnController->DamageMonster(
        monster, {.damageTypeForMagicFriend = Card::DamageType::unstoppable,
                  .damage = OBLITERATING_DAMAGE,
                  .droppedBombs = NewBombList(),
                  .allowEarnXP = false}));
}

void VessaTolvarFinal() {
    Animator& vessa = *LevelRenderer::Instance->vessaRenderer->animator;
    vessa.SetBool("TolvarReduce", false);
    vessa.SetBool("TolvarFinal", true);
    LevelRenderer::Instance->SetInteractionPermitted(false);
}

void DestroyMonstersEvent() {
    for (const MonsterPtr& monster : GameUtil::AllMonsters()) {
        if (monster->family == Monster::Family::tear) {
            MonsterUtil::SetTrigger(monster, "Explosion");
        } else if (monster->family != Monster::Family::tolvar) {
            Crush(monster);
        }
    }
}

void CinematicFinal() {
    LevelRenderer::Instance->SetFloorFxEnabled(false);
    Game::Instance->cinematicController->PlayCinematic("Cinematic_8");
}

void OnTolvarStampMonsters() {
    for (const MonsterPtr& monster : GameUtil::AllMonsters(Game::Instance->run->CurrentFloor()->action))
        Crush(monster);
    LevelRenderer::Instance->mainCamera->Shake(STAMP_SHAKE);
}

void OfferHelp(GameOverCause cause) {
    LevelRenderer::Instance->SetInteractionPermitted(true);
    UI::TolvarHelpPopupContent& offer = *LevelRenderer::Instance->popupRenderer->tolvarHelpPopupContent;
    offer.SetData(cause);
    offer.Open();
}

}  // namespace

TolvarAnimatorEvent::TolvarAnimatorEvent() {
    Animator& animator = *node.Get<Animator>();
    animator.On("changeMusicFinalCutsceneIntro",
                [] { Game::Instance->audioController->changeMusicFinalCutsceneIntro(); });
    animator.On("VessaTolvarFinal", [] { VessaTolvarFinal(); });
    animator.On("DestroyMonstersEvent", [] { DestroyMonstersEvent(); });
    animator.On("CinematicFinal", [] { CinematicFinal(); });
}

TolvarHelpAnimatorEvent::TolvarHelpAnimatorEvent() {
    Animator& animator = *node.Get<Animator>();
    animator.On("OnTolvarStampMonsters", [] { OnTolvarStampMonsters(); });
    animator.On("OnEmptyDeckAnimationEnd", [] { OfferHelp(GameOverCause::emptyDeck); });
    animator.On("OnDeathAnimationEnd", [] { OfferHelp(GameOverCause::health); });
}

}  // namespace Vessa::Renderer
