/*
 * Ties the widgets of the music test screen to the music controller in both directions: input
 * calls the controller, and the controller's events lock, unlock or refill the widgets. Listeners
 * on the widgets are added once, in the constructors, while those on the shared music events last
 * from OnEnable to OnDisable. Two parts stay outside this flow: the background runs its fades as
 * routines, and the status text reads the playback state anew in Update.
 */
#include "devtools/music/MusicControls.h"

#include "engine/Engine.h"
#include "foundation/Text.h"

namespace Vessa {

void BackgroundController::ChangeImage(int newImage) {
    // Asking again for the current image does not restart its fade. An index past the end, as when
    // there are no images, is ignored.
    if (newImage == _currentImage || newImage >= std::ssize(images)) return;
    _currentImage = newImage;
    // An older fade still under way would go on writing the same alpha. The new one starts from
    // whatever alpha the old one had reached.
    StopAllRoutines();
    StartRoutine(FadeImage(newImage));
}

Routine BackgroundController::FadeImage(int imageIndex) {
    // The first image has nothing to fade out. Later ones are swapped while the old one is
    // invisible.
    if (_backgroundImage.sprite) co_await FadeTo(0);
    _backgroundImage.sprite = Assets::Find<Sprite>(images[static_cast<std::size_t>(imageIndex)]);
    co_await FadeTo(maxAlpha);
}

Routine BackgroundController::FadeTo(float alpha) {
    const float start = _backgroundImage.color.a;
    for (float time = 0; time < fadeTime;) {
        time += Time::Delta();
        // Fading from 1 to 0 over one second gives 0.75 after a quarter of it. The limit of 1
        // makes a long last frame end exactly on the target.
        _backgroundImage.color.a = Lerp(start, alpha, std::min(time / fadeTime, 1.0f));
        co_await NextFrame();
    }
}

void MusicControl::Listen(Event<>& event, Action listener) {
    event.Add(*this, std::move(listener));
    // Kept so that OnDisable can find the event again. It is held by address, so the event must
    // outlive the time this control is enabled.
    _events.push_back(&event);
}

void MusicControl::OnDisable() {
    for (Event<>* event : _events) event->Remove(*this);
    // OnEnable fills the list anew, so old entries would pile up with each opening of the screen.
    _events.clear();
}

MusicSelectMenu::MusicSelectMenu(MusicController& controller, BackgroundController& backgroundController)
    : MusicControl(controller), _backgroundController(backgroundController) {
    // The index of a set is used directly as the index of its image, so both lists must be in the
    // same order.
    _dropdown.onValueChanged.Add(*this, [this](int index) { _backgroundController.ChangeImage(index); });
}

void MusicSelectMenu::OnEnable() {
    std::vector<std::string> names;
    for (const auto& set : musicController.musicSetData.musicSets) names.push_back(set.setName);
    _dropdown.SetOptions(std::move(names));
    // The background forgets its image when it is disabled, so this fades it in again even if the
    // choice has not changed.
    _backgroundController.ChangeImage(_dropdown.Value());

    _dropdown.interactable = !musicController.isRunning;
    Listen(MusicController::OnControllerStart, [this] { _dropdown.interactable = false; });
    Listen(MusicController::OnControllerStop, [this] { _dropdown.interactable = true; });
}

OrderSelectMenu::OrderSelectMenu(MusicController& controller) : MusicControl(controller) {
    _dropdown.onValueChanged.Add(*this, [this](int stage) {
        // The playthrough is passed back as it is, so only the stage changes.
        musicController.UpdateStageNumber(musicController.playthroughNumber(), stage);
    });
}

void OrderSelectMenu::OnEnable() {
    SetDropDownOptions();
    _dropdown.interactable = musicController.musicPlaybackSystem.playing;
    Listen(MusicPlaybackSystem::OnMusicSetLoad, [this] { SetDropDownOptions(); });
    Listen(MusicPlaybackSystem::OnMusicStart, [this] { _dropdown.interactable = true; });
    Listen(MusicPlaybackSystem::OnMusicStop, [this] { DisableDropdown(); });
    // A set that is dropped while it loads has never played, and so never stops.
    Listen(MusicController::OnControllerStop, [this] { DisableDropdown(); });
}

void OrderSelectMenu::SetDropDownOptions() {
    std::vector<std::string> options;
    if (const MusicController::MusicSet* set = musicController.musicPlaybackSystem.currentSet) {
        // Playthroughs beyond the last one listed use the last: with three in the set, number 7
        // shows the entry at index 2. The set must list at least one.
        const std::size_t playthrough =
            std::min<std::size_t>(musicController.playthroughNumber(), set->run.size() - 1);
        for (const auto& stage : set->run[playthrough].clipOrderSets) {
            // The number of options so far is also the index of this stage. The third stage with
            // clips 0 and 4 reads "Stage 2 - 0 4 ".
            std::string option = fmt::format("Stage {} - ", options.size());
            for (const int clip : stage.clipOrder) option += fmt::format("{} ", clip);
            options.push_back(std::move(option));
        }
    }
    _dropdown.SetOptions(std::move(options));
    _dropdown.Show(musicController.stageNumber());
}

void OrderSelectMenu::DisableDropdown() {
    _dropdown.interactable = false;
    _dropdown.SetOptions({});
}

PlaythroughNumberControl::PlaythroughNumberControl(MusicController& controller) : MusicControl(controller) {
    _inputField.onEndEdit.Add(*this, [this](const std::string& text) { UpdateValue(text); });
}

void PlaythroughNumberControl::OnEnable() {
    _inputField.Show("0");
    _inputField.interactable = !musicController.isRunning;
    Listen(MusicController::OnControllerStart, [this] { _inputField.interactable = false; });
    Listen(MusicController::OnControllerStop, [this] { _inputField.interactable = true; });
}

void PlaythroughNumberControl::UpdateValue(std::string text) {
    // Drops all but digits and spaces, so "-12a" becomes "12" and a minus sign cannot get through.
    // If nothing is left, the old number stays.
    std::erase_if(text, [](char c) { return c != ' ' && (c < '0' || c > '9'); });
    if (text.empty()) return;
    if (const auto number = Utility::ParseInt(text)) {
        musicController.UpdateStageNumber(*number, musicController.stageNumber());
    } else {
        Log::Warning("\"{}\" is no playthrough number", text);
    }
}

void MusicStatusText::Update() {
    const MusicPlaybackSystem& playback = _musicController.musicPlaybackSystem;
    // A set with an empty name is shown as if none were loaded.
    const bool named = playback.currentSet && !playback.currentSet->setName.empty();
    _statusText.text = fmt::format("<size=24>{}</size> \nPlaythrough {}\nStage {}\nOrder Position {}",
                                   named ? playback.currentSet->setName : "No Set Loaded",
                                   _musicController.playthroughNumber(), _musicController.stageNumber(),
                                   playback.playbackOrderPosition);
}

ButtonControl::ButtonControl(Button& startButton, Button& stopButton, MusicController& controller,
                             Dropdown& musicSelectionDropdown)
    : MusicControl(controller), _startButton(startButton), _stopButton(stopButton) {
    // The dropdown is read at the time of the click, so it has to live as long as this listener.
    startButton.onClick.Add(*this, [this, &musicSelectionDropdown] {
        musicController.StartMusic(musicSelectionDropdown.Value(), 0);
    });
    // Stopping includes a fade and so takes time. The task is started here and not waited for.
    stopButton.onClick.Add(*this,
                           [this] { StartTask(musicController.StopMusic(MusicController::DEFAULT_FADE)); });
}

void ButtonControl::OnEnable() {
    _startButton.interactable = !musicController.isRunning && !musicController.musicSetData.musicSets.empty();
    _stopButton.interactable = musicController.musicPlaybackSystem.playing;
    // Start is locked at once, but Stop is unlocked only by OnMusicStart. While a set is still
    // loading, neither can be clicked.
    Listen(MusicController::OnControllerStart, [this] { _startButton.interactable = false; });
    Listen(MusicController::OnControllerStop, [this] { StoppedState(); });
    Listen(MusicPlaybackSystem::OnMusicStart, [this] { _stopButton.interactable = true; });
}

void ButtonControl::StoppedState() {
    _startButton.interactable = true;
    _stopButton.interactable = false;
}

}  // namespace Vessa
