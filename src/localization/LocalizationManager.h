#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "localization/GameStrings.h"

namespace Vessa::Localization {

/// A prefix that sets a family of keys apart. The game's own keys need none.
enum class TranslationCateg {};

/// Holds every text of the game in eight languages, and knows which language is shown.
class LocalizationManager {
public:
    static constexpr std::array<std::string_view, LANGUAGE_COUNT> LANGUAGES = {"En", "Fr", "Jp", "Ru",
                                                                               "Cn", "De", "Es", "Pt"};

    using Table = std::map<std::string, Texts, std::less<>>;

    static inline LocalizationManager* Instance = nullptr;

    /// Reads the game's own two string tables.
    LocalizationManager();
    /// Starts in the language of the preference, which a first launch sets by `AutoDetectLanguage`.
    LocalizationManager(GameStrings localization, GameStrings localization2);
    ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    /// The text of `key`, with "##" turned into line breaks. English stands in for an empty
    /// translation, and a missing key shows as "<?key?>".
    std::string GetTranslation(std::string_view key) const;
    std::string GetTranslation(std::string_view key, int langIndex) const;
    std::string GetTranslation(std::string_view key, TranslationCateg categ) const {
        return GetTranslation(GetKey(key, categ));
    }
    std::string GetTranslationDebug(std::string_view key) const { return GetTranslation(key); }
    static std::string GetKey(std::string_view key, TranslationCateg categ);
    bool Exists(std::string_view key) const { return _translations.contains(key); }
    const Table& Translations() const { return _translations; }
    const std::vector<std::string>& ListAllKeys() const { return _keys; }
    /// Each language's name, written in that language.
    std::vector<std::string> GetLanguageNames() const;

    /// Replaces "#id" by `value`.
    static std::string ApplyParameter(std::string_view s, int id, std::string_view value);
    /// Also picks the plural forms: "[1;s]", "[1;card;cards]", or three forms for Russian.
    static std::string ApplyParameter(std::string_view s, int id, int value);
    static std::string Filter(std::string_view s);

    // Setting the language tells the listeners but does not write the preference.
    int CurrentLanguageIndex() const { return _currentLanguageIndex; }
    void SetCurrentLanguageIndex(int index);
    std::string_view CurrentLanguage() const;
    void SetCurrentLanguage(std::string_view code);
    void SelectNextLanguage();
    void SelectPrevLanguage();

    /// The player's own choice: switches to that language and saves the preference.
    void ChooseLanguage(int index);
    /// Chooses the language of a first launch and stores it in the preference.
    void AutoDetectLanguage();
    /// Builds the table again and goes back to the language of the preference.
    void UpdateDictionary();

    /// The name of the font that has the language's script. The current one is also the engine's default.
    static std::string_view GetFontAsset(int langIndex);
    std::string_view GetCurrentLanguageFontAsset() const { return GetFontAsset(_currentLanguageIndex); }
    float CurrentLanguageFontSizeFactor() const;

    /// Raised after the language has changed.
    Event<> onLanguageChanged;

private:
    void BuildDictionary();

    GameStrings _localization;
    GameStrings _localization2;
    Table _translations;
    std::vector<std::string> _keys;
    int _currentLanguageIndex = 0;
};

/// The text of `key` in the current language, with `parameters` (numbers or texts) as #1, #2, ...
template <class... Parameters>
std::string Translate(std::string_view key, const Parameters&... parameters) {
    std::string text = LocalizationManager::Instance->GetTranslation(key);
    [[maybe_unused]] int id = 0;
    ((text = LocalizationManager::ApplyParameter(text, ++id, parameters)), ...);
    return text;
}

}  // namespace Vessa::Localization
