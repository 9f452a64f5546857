#include "devtools/music/MusicControls.h"

#include "engine/Engine.h"
#include "foundation/Text.h"

namespace Vessa {

void BackgroundController::ChangeImage(int newImage) {
    if (newImage == _currentImage || newImage >= std::ssize(images)) return;
    _currentImage = newImage;
    StopAllRoutines();
    StartRoutine(FadeImage(newImage));
}

Routine BackgroundController::FadeImage(int imageIndex) {
    if (_backgroundImage.sprite) co_await FadeTo(0);
    _backgroundImage.sprite = Assets::Find<Sprite>(images[static_cast<std::size_t>(imageIndex)]);
    co_await FadeTo(maxAlpha);
}

Routine BackgroundController::FadeTo(float alpha) {
    const float start = _backgroundImage.color.a;
    for (float time = 0; time < fadeTime;) {
        time += Time::Delta();
        _backgroundImage.color.a = Lerp(start, alpha, std::min(time / fadeTime, 1.0f));
        co_await NextFrame();
    }
}

MusicSelectMenu::MusicSelectMenu(MusicController& musicController, BackgroundController& backgroundController)
    : _musicController(musicController), _backgroundController(backgroundController) {
    _dropdown.onValueChanged.Add(*this, [this](int index) { _backgroundController.ChangeImage(index); });
}

void MusicSelectMenu::OnEnable() {
    std::vector<std::string> names;
    for (const auto& set : _musicController.musicSetData.musicSets) names.push_back(set.setName);
    _dropdown.SetOptions(std::move(names));
    _backgroundController.ChangeImage(_dropdown.Value());
}

OrderSelectMenu::OrderSelectMenu(MusicController& musicController) : _musicController(musicController) {
    _dropdown.onValueChanged.Add(*this, [this](int stage) {
        _musicController.UpdateStageNumber(_musicController.playthroughNumber(), stage);
    });
}

void OrderSelectMenu::Update() {
    const MusicPlaybackSystem& playback = _musicController.musicPlaybackSystem;
    _dropdown.interactable = playback.playing;
    if (std::exchange(_listedSet, playback.currentSet) != playback.currentSet) SetDropDownOptions();
}

void OrderSelectMenu::SetDropDownOptions() {
    std::vector<std::string> options;
    if (_listedSet) {
        const std::size_t playthrough =
            std::min<std::size_t>(_musicController.playthroughNumber(), _listedSet->run.size() - 1);
        for (const auto& stage : _listedSet->run[playthrough].clipOrderSets) {
            std::string option = fmt::format("Stage {} - ", options.size());
            for (const int clip : stage.clipOrder) option += fmt::format("{} ", clip);
            options.push_back(std::move(option));
        }
    }
    _dropdown.SetOptions(std::move(options));
    _dropdown.Show(_musicController.stageNumber());
}

PlaythroughNumberControl::PlaythroughNumberControl(MusicController& musicController)
    : _musicController(musicController) {
    _inputField.onEndEdit.Add(*this, [this](const std::string& text) { UpdateValue(text); });
}

void PlaythroughNumberControl::UpdateValue(std::string text) {
    std::erase_if(text, [](char c) { return c != ' ' && (c < '0' || c > '9'); });
    if (text.empty()) return;
    if (const auto number = Utility::ParseInt(text)) {
        _musicController.UpdateStageNumber(*number, _musicController.stageNumber());
    } else {
        Log::Warning("\"{}\" is no playthrough number", text);
    }
}

void MusicStatusText::Update() {
    const MusicPlaybackSystem& playback = _musicController.musicPlaybackSystem;
    const bool named = playback.currentSet && !playback.currentSet->setName.empty();
    _statusText.text = fmt::format("<size=24>{}</size> \nPlaythrough {}\nStage {}\nOrder Position {}",
                                   named ? playback.currentSet->setName : "No Set Loaded",
                                   _musicController.playthroughNumber(), _musicController.stageNumber(),
                                   playback.playbackOrderPosition);
}

ButtonControl::ButtonControl(Button& startButton, Button& stopButton, MusicController& musicController,
                             Dropdown& musicSelectionDropdown)
    : _startButton(startButton), _stopButton(stopButton), _musicController(musicController) {
    startButton.onClick.Add(*this, [this, &musicSelectionDropdown] {
        _musicController.StartMusic(musicSelectionDropdown.Value(), 0);
    });
    stopButton.onClick.Add(*this,
                           [this] { StartTask(_musicController.StopMusic(MusicController::DEFAULT_FADE)); });
}

void ButtonControl::Update() {
    _startButton.interactable =
        !_musicController.isRunning && !_musicController.musicSetData.musicSets.empty();
    _stopButton.interactable = _musicController.musicPlaybackSystem.playing;
}

}  // namespace Vessa
