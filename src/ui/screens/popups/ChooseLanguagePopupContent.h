#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Lists the languages, each by its own name and in its own script.
class ChooseLanguagePopupContent : public AbstractPopupContent {
public:
    explicit ChooseLanguagePopupContent(AbstractPopupContent& settings);

    /// Its children are the buttons, by language index.
    Node& languageList;

    /// Opens it as a shortcut: closing it then does not lead to the settings.
    void OpenAlone();
    void UpdateContent();
    void OnLanguageButtonClicked(int languageIndex);

    void OnPopupClose() override;
    void OnEnable() override { UpdateContent(); }

private:
    void AddLanguageButton(int languageIndex, std::string languageName);

    AbstractPopupContent& _settingsPopupContent;
    bool _alone = false;
};

}  // namespace Vessa::UI
