#include "localization/LocalizedText.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "localization/LocalizationManager.h"

namespace Vessa::Localization {

LocalizedText::LocalizedText(std::string key, LocalizedTextOptions options)
    : onlyUpdateFontAsset(options.onlyUpdateFontAsset), uppercase(options.uppercase), _key(std::move(key)) {}

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    UpdateText();
}

Text& LocalizedText::TextComponent() const {
    Text* text = node.Get<Text>();
    if (!text) throw std::logic_error("There is no text to localise on " + node.Path());
    return *text;
}

void LocalizedText::UpdateText() {
    const LocalizationManager& manager = *LocalizationManager::Instance;
    Text& text = TextComponent();
    if (originalFontSize == 0) originalFontSize = text.fontSize;
    if (!onlyUpdateFontAsset) {
        // A label whose key is yet to be set stays blank instead of showing the missing-key marker.
        const std::string translation = _key.empty() ? "" : manager.GetTranslation(_key);
        text.text = uppercase ? Utf8::ToUpper(translation) : translation;
    }
    // The factor makes room for a longer language, but never at the price of being readable.
    text.fontSize = std::max(originalFontSize * manager.CurrentLanguageFontSizeFactor(),
                             std::min(originalFontSize, text.minFontSize));
    text.font = manager.GetCurrentLanguageFontAsset();
}

void LocalizedText::OnEnable() {
    LocalizationManager::Instance->onLanguageChanged.Add(*this, [this] { UpdateText(); });
    UpdateText();
}

void LocalizedText::OnDisable() {
    // At shutdown the manager may go before the scene does.
    if (LocalizationManager::Instance) LocalizationManager::Instance->onLanguageChanged.Remove(*this);
}

}  // namespace Vessa::Localization
