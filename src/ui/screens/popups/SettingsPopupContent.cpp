/*
 * Stores the graphics preference and runs the settings popup, where a line's label shows the
 * current value and a click changes it or opens another popup. The toggles change their setting
 * first and then refresh their own line; enabling the popup refreshes the four lines that show a
 * value. Language and about close this popup before they open theirs.
 */
#include "ui/screens/popups/SettingsPopupContent.h"

#include "audio/AudioController.h"
#include "flow/Game.h"
#include "foundation/PreferenceKeys.h"
#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/popups/AboutPopupContent.h"
#include "ui/screens/popups/ChooseLanguagePopupContent.h"

namespace Vessa::Settings {

int GetGraphicsQuality() {
    // With nothing stored the result is 1, which is shown as low.
    return Preferences::GetInt(KEY_SETTINGS_GRAPHICS, 1);
}

void SetGraphicsQuality(int quality) {
    Preferences::SetInt(KEY_SETTINGS_GRAPHICS, quality);
    Preferences::Save();
}

}  // namespace Vessa::Settings

namespace Vessa::UI {
namespace {

using Localization::Translate;

constexpr float FIRST_LINE_Y = 126;
constexpr float LINE_PITCH = 66;

Audio::AudioController& Sound() {
    return *Core::Game::Instance->audioController;
}

void ShowSwitch(Button& line, std::string_view key, std::string_view icon, bool on) {
    // The inner Translate gives the word for on or off, which the outer one puts into the line's
    // text. Sound and music share these two words.
    LabelOf(line).text = Translate(key, Translate(on ? "Answer_music_on" : "Answer_music_off"));
    // The icon's node is looked up by the icon's name, so the name passed here must be the one
    // given to AddLine.
    line.node.Require(icon).alpha = on ? 1 : 0.3f;
}

}  // namespace

// The language chooser receives this object while it is still being constructed; that works
// because its constructor merely stores the reference.
SettingsPopupContent::SettingsPopupContent()
    : AbstractPopupContent("settings", {560, 460}),
      languageButton(AddLine(0, "language", "ui_language", [this] { LanguageButtonClicked(); })),
      soundButton(AddLine(1, "sound", "ui_sound", [this] { ToggleSound(); })),
      musicButton(AddLine(2, "music", "ui_music", [this] { ToggleMusic(); })),
      graphicsButton(AddLine(3, "graphics", "ui_eye", [this] { ToggleGraphicsQuality(); })),
      aboutButton(AddLine(4, "about", "ui_info", [this] { AboutButtonClicked(); })),
      selectLanguagePopup(Frame().AddContent<ChooseLanguagePopupContent>(*this)),
      aboutPopup(Frame().AddContent<AboutPopupContent>()) {
    SetLabelKey(LabelOf(aboutButton), "Window_Title_about");
}

Button& SettingsPopupContent::AddLine(int place, std::string name, std::string_view icon, Action onClick) {
    Button& line = AddButton(node, "", std::move(onClick),
                             {.style = ButtonStyle::secondary, .size = {420, 56}, .icon = icon});
    line.node.At(0, FIRST_LINE_Y - LINE_PITCH * static_cast<float>(place)).name = std::move(name);
    return line;
}

void SettingsPopupContent::UpdateContent() {
    UpdateLanguageText();
    UpdateSoundText();
    UpdateMusicText();
    UpdateGraphicsText();
}

void SettingsPopupContent::UpdateLanguageText() {
    LabelOf(languageButton).text = Translate("Answer_language", Translate("Lang_name"));
}

void SettingsPopupContent::UpdateSoundText() {
    ShowSwitch(soundButton, "Answer_Sound", "ui_sound", Sound().IsSoundOn());
}

void SettingsPopupContent::UpdateMusicText() {
    ShowSwitch(musicButton, "Answer_Music", "ui_music", Sound().IsMusicOn());
}

void SettingsPopupContent::UpdateGraphicsText() {
    const bool high = Settings::GetGraphicsQuality() == 0;
    LabelOf(graphicsButton).text =
        Translate("Answer_graphics", Translate(high ? "Answer_graphics_high" : "Answer_graphics_low"));
}

void SettingsPopupContent::LanguageButtonClicked() {
    Frame().Close();
    // When the chooser closes it opens the settings again, and OnEnable then shows the new
    // language.
    selectLanguagePopup.Open();
}

void SettingsPopupContent::ToggleSound() {
    Sound().ToggleSound();
    UpdateSoundText();
}

void SettingsPopupContent::ToggleMusic() {
    Sound().ToggleMusic();
    UpdateMusicText();
}

void SettingsPopupContent::ToggleGraphicsQuality() {
    // A stored value other than 0 counts as low, so a 2 becomes 0 and the next click gives 1.
    Settings::SetGraphicsQuality(Settings::GetGraphicsQuality() == 0 ? 1 : 0);
    UpdateGraphicsText();
}

void SettingsPopupContent::AboutButtonClicked() {
    Frame().Close();
    aboutPopup.Open();
}

void SettingsPopupContent::OnPopupClose() {
    Renderer::LevelRenderer::Instance->titleScreen->UpdateContent();
}

}  // namespace Vessa::UI
