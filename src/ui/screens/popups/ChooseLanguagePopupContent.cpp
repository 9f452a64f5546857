/*
 * Builds one button per language each time the popup is enabled, marks the current one, and hands
 * the clicked index to LocalizationManager before closing. Closing leads back to the settings
 * popup, unless OpenAlone set _alone for this opening.
 */
#include "ui/screens/popups/ChooseLanguagePopupContent.h"

#include "engine/system/Preferences.h"
#include "localization/LocalizationManager.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {

using Localization::LocalizationManager;

constexpr Vec2 LANGUAGE_BUTTON_SIZE{250, 58};

ChooseLanguagePopupContent::ChooseLanguagePopupContent(AbstractPopupContent& settings)
    : AbstractPopupContent("language", {660, 410}),
      languageList(node.AddChild("languages").At(0, -8)),
      _settingsPopupContent(settings) {
    languageList.Add<GridLayout>(LANGUAGE_BUTTON_SIZE, 2, LayoutStyle{.spacing = {Theme::Space::MEDIUM, 10}});
}

void ChooseLanguagePopupContent::OpenAlone() {
    _alone = true;
    Open();
}

// The index counted here stands for the language throughout: the click, the tick, the font and the
// entry in LANGUAGES use it, so both lists must keep the same order. Old buttons go first, or
// reopening would add a second set.
void ChooseLanguagePopupContent::UpdateContent() {
    languageList.DestroyChildren();
    for (int index = 0; std::string & name : LocalizationManager::Instance->GetLanguageNames()) {
        AddLanguageButton(index++, std::move(name));
    }
}

void ChooseLanguagePopupContent::AddLanguageButton(int languageIndex, std::string languageName) {
    const bool current = languageIndex == LocalizationManager::Instance->CurrentLanguageIndex();
    Button& button =
        AddButton(languageList, "", [this, languageIndex] { OnLanguageButtonClicked(languageIndex); },
                  {.style = current ? ButtonStyle::primary : ButtonStyle::secondary,
                   .size = LANGUAGE_BUTTON_SIZE,
                   .icon = current ? "ui_tick" : ""});
    button.node.name = LocalizationManager::LANGUAGES.at(static_cast<std::size_t>(languageIndex));
    LabelOf(button).text = std::move(languageName);
    LabelOf(button).font = LocalizationManager::GetFontAsset(languageIndex);
}

void ChooseLanguagePopupContent::OnLanguageButtonClicked(int languageIndex) {
    LocalizationManager::Instance->ChooseLanguage(languageIndex);
    Frame().Close();
}

void ChooseLanguagePopupContent::OnPopupClose() {
    // The exchange clears the flag as it reads it, so a later opening from the settings returns
    // there again.
    if (!std::exchange(_alone, false)) _settingsPopupContent.Open();
}

}  // namespace Vessa::UI
