/*
 * Plays one timed sequence over a lost run and then gives way to the rewards. SetData picks the
 * title for the cause, resets the fades and starts the sequence, whose callback runs FadeFinished.
 * That passes the score to the rewards panel and hides this one.
 */
#include "ui/run/GameOverPanel.h"

#include "core/rules/Board.h"
#include "core/rules/Progression.h"
#include "render/LevelRenderer.h"
#include "ui/Widgets.h"
#include "ui/run/RewardsPanel.h"

namespace Vessa::UI {
namespace {

constexpr float FADE_TO = 0.8f;
constexpr float FADE_DURATION = 2;
constexpr float DELAY_AFTER_FADE = 2.5f;
constexpr float DELAY_BEFORE_TITLE = 1.2f;
constexpr float FADE_DURATION_TITLE = 1.2f;

const char* TitleKey(Core::GameOverCause cause) {
    switch (cause) {
        case Core::GameOverCause::emptyDeck: return "GameOver_empty";
        case Core::GameOverCause::sadness: return "GameOver_poison";
        case Core::GameOverCause::health: return "GameOver_dead";
        case Core::GameOverCause::time: return "GameOver_time";
    }
    // Reached only by a value outside the listed causes.
    return "GameOver_";
}

}  // namespace

GameOverPanel::GameOverPanel()
    : backgroundImage(AddBackdrop(node)),
      title(node.AddChild("title")),
      gameOverText(AddText(title, "cause",
                           {.box = {1000, 130},
                            .size = Theme::FontSize::TITLE,
                            .color = Theme::IVORY,
                            .bold = true,
                            .outlined = true})) {
    // The glow is created after the text, so it is moved to the first place among the siblings to
    // lie behind it.
    AddPicture(title, "ui_glow", {1700, 1000}, BLACK).node.SetSiblingIndex(0);
    AddPicture(title, "gameover_jar", {360, 260}).node.At(0, 90);
    gameOverText.node.At(0, -120);
}

void GameOverPanel::SetData(Core::GameOverCause cause) {
    SetLabelKey(gameOverText, TitleKey(cause));
    // Ends an earlier sequence, whose callback would otherwise open the rewards too early.
    Tweens::KillAll(*this);
    backgroundImage.color.a = 0;
    title.alpha = 0;
    // The background darkens for 2 seconds and the pause lasts 2.5, so the callback comes at 4.5.
    // The title is inserted at 1.2 and is done by 2.4, which leaves the total length unchanged.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(backgroundImage, FADE_TO, FADE_DURATION).Eased(Ease::inOutSine))
        .AppendInterval(DELAY_AFTER_FADE)
        .AppendCallback([this] { FadeFinished(); })
        .Insert(DELAY_BEFORE_TITLE, Tweens::Fade(title, FADE_TO, FADE_DURATION_TITLE).Eased(Ease::inOutSine));
    node.SetActive(true);
}

// The input gate stays closed: the rewards do not need it, and the board belongs to a run that is over.
void GameOverPanel::FadeFinished() {
    Core::GameUtil::StopBeforeJumpMonsters();
    RewardsPanel& rewards = *Renderer::LevelRenderer::Instance->rewardsPanel;
    rewards.SetData(Core::GameUtil::GetScore());
    rewards.node.SetActive(true);
    node.SetActive(false);
}

}  // namespace Vessa::UI
