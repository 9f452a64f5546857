/*
 * Takes one cinematic from request to aftermath. A request clears the stage, loads the film if
 * need be and shows it; lines and voice then run in a routine of their own beside the film's
 * pictures. The film's end and the skip button meet in EndCinematic_Internal(), which tidies up
 * and lets HandOver() start what the film's context calls for. A film that cannot be loaded takes
 * the same last step with a context worked out from its name. `_playingCinematic` and `_loading`
 * together mark the controller as busy.
 */
#include "flow/CinematicController.h"

#include "audio/AudioController.h"
#include "audio/Mixing.h"
#include "core/rules/GameUtil.h"
#include "engine/assets/Xml.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "foundation/AssetBundleSystem.h"
#include "foundation/Text.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/board/BoardRenderer.h"
#include "ui/Widgets.h"
#include "ui/run/CinematicScreen.h"
#include "ui/run/RewardsPanel.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/TitleScreen.h"

namespace Vessa::Core {
namespace {

using Renderer::LevelRenderer;

/// A block's voice starts this long before its first line, and its lines take as long to fade out.
constexpr float LEAD_TIME = 1;
constexpr float SKIP_BUTTON_PAUSE = 3;

// Runs inside the constructor's initialiser list, before the later members exist, so it uses only
// `controller.node` itself; the callbacks touch the rest later.
UI::CinematicScreen& BuildScreen(CinematicController& controller) {
    Node& canvas = UI::AddCanvas(controller.node, "cinematicUI", UI::Theme::Order::CINEMATICS).Hidden();
    return canvas.Add<UI::CinematicScreen>([&controller] { controller.OnBackgroundClicked(); },
                                           [&controller] { controller.OnSkipButtonPressed(); });
}

/// What has to follow a cinematic that is not there to say so itself.
Cinematic::Context ExpectedContext(std::string_view name) {
    using enum Cinematic::Context;
    if (name == CinematicName::INTRO) return intro;
    if (name == CinematicName::TOLVAR_MENDED || name == CinematicName::CHAPTER_END) return gameEnd;
    if (name == CinematicName::CREDITS) return credits;
    if (name == CinematicName::MEMORY) return souvenir;
    // Other names, such as those of the floors' own cinematics, lead on to a floor.
    return beforeCreateFloor;
}

}  // namespace

CinematicController::CinematicController()
    : screen(BuildScreen(*this)), _voice(node.Add<AudioPlayer>(std::string(Audio::Mixing::VOICE_GROUP))) {
    Cinematic::RegisterAll();
    // The order in the file counts: a memory's index picks its voice from this list.
    for (const pugi::xml_node& memory : Xml::Root("scenes/cinematics.xml").children("memory")) {
        _specialVoiceOvers.emplace_back(memory.attribute("voice").as_string());
    }
}

void CinematicController::PlayCinematic(const std::string& cinematicName, CinematicOptions options) {
    if (IsBusy()) return;
    ClearStage(cinematicName, options);
    _loading = StartTask(LoadAndPlay(cinematicName, std::move(options)));
}

void CinematicController::PlayCinematic(Cinematic* preloadedIntro) {
    if (IsBusy()) return;
    ClearStage(CinematicName::INTRO, {});
    Show(preloadedIntro, CinematicName::INTRO, {});
}

// Hides the screens that a memory can be opened from; ReturnFromMemory() uses the stored context
// to bring back the right ones. The context is set before the task starts, which reads it to
// choose the background. A name that is no number plays memory 0.
void CinematicController::PlayMemory(const std::string& memoryName, SouvenirPlayContext context) {
    if (IsBusy()) return;
    LevelRenderer& views = *LevelRenderer::Instance;
    views.SetFloorFxEnabled(false);
    Game::Instance->titleScreen->SetActive(false);
    views.statsScreen->SetActive(false);
    _souvenirPlayContext = context;
    _loading = StartTask(LoadAndPlayMemory(Utility::ParseInt(memoryName).value_or(0)));
}

Task<Cinematic*> CinematicController::GetCinematic(std::string cinematicName) {
    const bool isMemory = cinematicName == CinematicName::MEMORY;
    // One film serves all memories, so it is kept after its first load; other films are requested
    // afresh each time.
    if (isMemory && _souvenirCinematic) co_return _souvenirCinematic.Get();

    Cinematic* cinematic = nullptr;
    try {
        cinematic =
            co_await AssetBundleSystem::LoadCinematic<Cinematic>(cinematicName, screen.cinematicContainer);
    } catch (const std::exception& problem) {
        Log::Error("{} cannot be played: {}", cinematicName, problem.what());
    }
    // After a failed load this stays null, and the next request tries again.
    if (isMemory) _souvenirCinematic = cinematic;
    co_return cinematic;
}

void CinematicController::ClearStage(const std::string& cinematicName, const CinematicOptions& options) {
    LevelRenderer& views = *LevelRenderer::Instance;
    views.gameUI->SetActive(false);
    views.mainCamera->SetState(views.mainCamera->DefaultState());
    // The cover raised here is lowered when the film ends or turns out to be missing.
    if (cinematicName == CinematicName::INTRO || cinematicName == CinematicName::FIRST_FLOOR_SCENE) {
        views.RefreshCinematicHideScreen(true);
    }
    screen.Open(options.useWhiteBackground);
}

Routine CinematicController::LoadAndPlay(std::string cinematicName, CinematicOptions options) {
    Cinematic* cinematic = co_await GetCinematic(cinematicName);
    // What follows a missing cinematic may be the next one.
    _loading = {};
    Show(cinematic, cinematicName, std::move(options));
}

Routine CinematicController::LoadAndPlayMemory(int id) {
    // The index counts from 0 and the assets from 1: memory 4 has the key prefix "Cinematic_105_"
    // and the picture "SOUVENIR0005".
    const CinematicOptions options{
        .textKeyPrefix = fmt::format("Cinematic_1{:02}_", id + 1),
        .specialVoiceOverIndex = id,
        .useWhiteBackground = _souvenirPlayContext != SouvenirPlayContext::FromObtainedBonus};
    ClearStage(CinematicName::MEMORY, options);

    const Sprite* picture = co_await AssetBundleSystem::Load<Sprite>(fmt::format("SOUVENIR{:04}", id + 1));
    Cinematic* movie = co_await GetCinematic(CinematicName::MEMORY);
    if (movie) {
        // Overwrites the last memory's picture in the shared film before it is shown.
        for (const Cinematic::Shot& shot : movie->shots) shot.still->sprite = picture;
    }
    Show(movie, CinematicName::MEMORY, options);
}

void CinematicController::Show(Cinematic* cinematic, const std::string& cinematicName,
                               CinematicOptions options) {
    Game& game = *Game::Instance;
    if (!cinematic) {
        Log::Warning("Cinematic not found : {}", cinematicName);
        LevelRenderer::Instance->RefreshCinematicHideScreen(false);
        screen.node.SetActive(false);
        HandOver(ExpectedContext(cinematicName));
        return;
    }
    // "Cinematic_2" gives "Cinematic_2_", so its first line has the key "Cinematic_2_1".
    if (options.textKeyPrefix.empty()) options.textKeyPrefix = cinematicName + "_";

    // Set before the node is shown, since that starts the film, whose end is ignored while nothing
    // counts as playing.
    _playingCinematic = cinematic;
    cinematic->node.SetActive(true);
    if (!game.RunEnded()) LevelRenderer::Instance->SetInteractionPermitted(true, false);
    game.audioController->OnPlayCinematic(*cinematic);
    screen.ClearLines(cinematic->textColor);
    _textRoutine = StartTask(TextRoutine(cinematic->textDatas, std::move(options)));
}

// The waits add up to the block's Duration(), which keeps the lines level with the pictures. For
// two lines and delays of 1.2, 2.6 and 4 s, the voice starts at 0.2 s, the lines show at 1.2 and
// 3.8 s, and the fade runs from 6.8 to 7.8 s. The first and last delays must be no shorter than
// LEAD_TIME, or a wait would be negative. The blocks come by value, so the routine does not depend
// on the film.
Routine CinematicController::TextRoutine(std::vector<Cinematic::TextSequence> blocks,
                                         CinematicOptions options) {
    // -1 turns into the largest value, which fails the bounds check below, so the block's own
    // voice plays.
    const auto specialVoice = static_cast<std::size_t>(options.specialVoiceOverIndex);
    int lineNumber = 0;
    for (const Cinematic::TextSequence& block : blocks) {
        co_await Seconds(block.delayBeforeFadeIn - LEAD_TIME);
        PlayVoiceOver(specialVoice < _specialVoiceOvers.size() ? _specialVoiceOvers[specialVoice]
                                                               : block.voiceOver);
        for (int slot = 0; slot < block.textCount; ++slot) {
            co_await Seconds(slot == 0 ? LEAD_TIME : block.delayBetweenTexts);
            // Slots start again with each block but line numbers run on: after a first block of 2
            // lines, the next begins with key number 3.
            screen.ShowLine(slot, block.textCount, options.textKeyPrefix + std::to_string(++lineNumber));
        }
        co_await Seconds(block.delayBeforeFadeOut - LEAD_TIME);
        screen.FadeOutLines(LEAD_TIME);
        co_await Seconds(LEAD_TIME);
    }
}

void CinematicController::PlayVoiceOver(const std::string& clipName) {
    if (clipName.empty()) return;
    _voice.clip = Assets::FindClip(clipName);
    if (_voice.clip) {
        _voice.Play();
    } else {
        Log::Warning("Voice not found : {}", clipName);
    }
}

void CinematicController::OnBackgroundClicked() {
    // The button appears only with the new level loaded, and a click during its fades or pause
    // changes nothing.
    if (_playingCinematic && _skipRoutine.Done() && Game::Instance->levelController->newLevelLoaded) {
        _skipRoutine = StartTask(SkipButtonRoutine());
    }
}

Routine CinematicController::SkipButtonRoutine() {
    co_await screen.FadeSkipButton(true);
    co_await Seconds(SKIP_BUTTON_PAUSE);
    co_await screen.FadeSkipButton(false);
}

void CinematicController::OnSkipButtonPressed() {
    if (Game::Instance->levelController->newLevelLoaded) EndCinematic_Internal();
}

void CinematicController::EndCinematic_Internal() {
    if (!_playingCinematic) return;
    // Cleared first, so that a second call does nothing and HandOver() can lead to another
    // cinematic.
    Cinematic& ended = *std::exchange(_playingCinematic, nullptr);
    LevelRenderer::Instance->RefreshCinematicHideScreen(false);
    _textRoutine.Cancel();
    _skipRoutine.Cancel();
    _voice.Stop();
    _voice.clip = nullptr;

    screen.node.SetActive(false);
    ended.node.SetActive(false);
    // The memory film is only hidden, for GetCinematic() to give out again.
    if (&ended != _souvenirCinematic) ended.node.Destroy();

    Game::Instance->audioController->CinematicEnded();
    HandOver(ended.context);
}

void CinematicController::HandOver(Cinematic::Context context) {
    Game& game = *Game::Instance;
    LevelRenderer& views = *LevelRenderer::Instance;
    switch (context) {
        case Cinematic::Context::intro:
            views.titleScreen->UpdateContent();
            game.titleScreen->SetActive(true);
            break;
        case Cinematic::Context::beforeCreateFloor:
            views.SetInteractionPermitted(false, true);
            game.levelController->OnCinematicEnd();
            break;
        case Cinematic::Context::gameEnd: game.GameCompleted(); break;
        case Cinematic::Context::souvenir: ReturnFromMemory(); break;
        case Cinematic::Context::credits:
            views.rewardsPanel->SetData(GameUtil::GetScore());
            views.rewardsPanel->node.SetActive(true);
            break;
    }
}

// Undoes the hiding done by PlayMemory() and ClearStage(), as far as the place that the memory was
// opened from needs it. Back on the title screen, the game UI and the floor effects stay off.
void CinematicController::ReturnFromMemory() {
    LevelRenderer& views = *LevelRenderer::Instance;
    switch (_souvenirPlayContext) {
        case SouvenirPlayContext::FromStatsInGame:
            views.statsScreen->SetActive(true);
            views.gameUI->SetActive(true);
            views.SetFloorFxEnabled(true);
            break;
        case SouvenirPlayContext::FromStatsInTitleScreen:
            Game::Instance->titleScreen->SetActive(true);
            views.statsScreen->SetActive(true);
            views.statsScreen->Get<UI::StatsScreen>()->SelectMemoriesTabItem();
            break;
        case SouvenirPlayContext::FromObtainedBonus:
            views.gameUI->SetActive(true);
            views.boardRenderer->OnMemoryCinematicEnd();
            views.SetFloorFxEnabled(true);
            break;
    }
}

}  // namespace Vessa::Core
