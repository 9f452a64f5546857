#pragma once

#include "ui/popups/AbstractPopupContent.h"

/// The graphics setting. It is stored and shown, and changes nothing.
namespace Vessa::Settings {

/// 0 is high; anything else is low.
int GetGraphicsQuality();
void SetGraphicsQuality(int quality);

}  // namespace Vessa::Settings

namespace Vessa::UI {

/// Language, sound, music and graphics. It adds the language chooser and the credits to the popup frame.
class SettingsPopupContent : public AbstractPopupContent {
public:
    SettingsPopupContent();

    Button& languageButton;
    Button& soundButton;
    Button& musicButton;
    Button& graphicsButton;
    Button& aboutButton;
    AbstractPopupContent& selectLanguagePopup;
    AbstractPopupContent& aboutPopup;

    void UpdateContent();
    void UpdateLanguageText();
    void UpdateSoundText();
    void UpdateMusicText();
    void UpdateGraphicsText();

    void LanguageButtonClicked();
    void ToggleSound();
    void ToggleMusic();
    void ToggleGraphicsQuality();
    void AboutButtonClicked();

    void OnPopupClose() override;
    void OnEnable() override { UpdateContent(); }

private:
    Button& AddLine(int place, std::string name, std::string_view icon, Action onClick);
};

}  // namespace Vessa::UI
