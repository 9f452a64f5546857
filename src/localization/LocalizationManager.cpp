/*
 * Merges two string tables into one map and tracks the language in which its texts are shown.
 * Construction stores a first preference if there is none, builds the map, applies the preferred
 * language and its font, and only then publishes the instance that Translate and the localised
 * labels use. Every switch of language goes through SetCurrentLanguageIndex, which updates index
 * and default font before it tells the listeners, so they already see the new state.
 */
#include "localization/LocalizationManager.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/system/Preferences.h"
#include "engine/text/Text.h"
#include "foundation/Collections.h"
#include "foundation/PreferenceKeys.h"

namespace Vessa::Localization {
namespace {

// The space at the end belongs to the prefix, so that cutting it off leaves the bare key.
constexpr std::string_view ALIAS_PREFIX = "Same as ";
constexpr int ENGLISH = 0;

struct Typography {
    std::string_view font;
    /// Languages that run longer than English are set a little smaller, to fit the same boxes.
    float sizeFactor;
};

// Looked up by language index, so the order must match LANGUAGES and the text columns of the
// tables.
constexpr std::array<Typography, LANGUAGE_COUNT> TYPOGRAPHY = {{
    {"latin", 1.0f},   // En
    {"latin", 0.95f},  // Fr
    {"jp", 0.95f},     // Jp
    {"latin", 0.9f},   // Ru
    {"cn", 1.0f},      // Cn
    {"latin", 0.92f},  // De
    {"latin", 0.95f},  // Es
    {"latin", 0.95f},  // Pt
}};

GameStrings LoadTable(const std::string& name) {
    const TextAsset* asset = Assets::Find<TextAsset>(name);
    if (!asset) throw std::runtime_error(name + ".tsv: the file is missing");
    return GameStrings::Parse(name + ".tsv", asset->text);
}

}  // namespace

LocalizationManager::LocalizationManager() : LocalizationManager(LoadTable("game"), LoadTable("story")) {}

LocalizationManager::LocalizationManager(GameStrings localization, GameStrings localization2)
    : _localization(std::move(localization)), _localization2(std::move(localization2)) {
    // Must come before UpdateDictionary, which reads this preference back.
    if (!Preferences::HasKey(KEY_LANGUAGE)) AutoDetectLanguage();
    UpdateDictionary();
    // Still needed after UpdateDictionary: the index starts at 0, so a preference for English
    // returns early from SetCurrentLanguageIndex and sets no font.
    Fonts::SetDefault(std::string(GetCurrentLanguageFontAsset()));
    Instance = this;
}

LocalizationManager::~LocalizationManager() {
    // A manager created later may have taken over the pointer and must keep it.
    if (Instance == this) Instance = nullptr;
}

std::string LocalizationManager::GetTranslation(std::string_view key) const {
    return GetTranslation(key, _currentLanguageIndex);
}

std::string LocalizationManager::GetTranslation(std::string_view key, int langIndex) const {
    const auto entry = _translations.find(key);
    if (entry == _translations.end()) return "<?" + std::string(key) + "?>";
    // An index outside 0 to 7 throws std::out_of_range here, unlike in SetCurrentLanguageIndex,
    // which clamps it.
    const std::string& text = entry->second.at(langIndex);
    return Filter(text.empty() ? entry->second[ENGLISH] : text);
}

std::string LocalizationManager::GetKey(std::string_view key, TranslationCateg categ) {
    // The category's number goes in front: category 3 and "Sword" give "3Sword".
    return std::to_string(static_cast<int>(categ)).append(key);
}

std::vector<std::string> LocalizationManager::GetLanguageNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < LANGUAGE_COUNT; ++i) names.push_back(GetTranslation("Lang_name", i));
    return names;
}

void LocalizationManager::SetCurrentLanguageIndex(int index) {
    index = std::clamp(index, 0, LANGUAGE_COUNT - 1);
    if (index == _currentLanguageIndex) return;
    _currentLanguageIndex = index;
    Fonts::SetDefault(std::string(GetCurrentLanguageFontAsset()));
    try {
        // By now the index and the font have changed, so a listener's exception is logged and does
        // not undo the switch.
        onLanguageChanged();
    } catch (const std::exception& error) {
        Log::Info("Exception setting LocalizationManager.CurrentLanguageIndex : {}", error.what());
    }
}

std::string_view LocalizationManager::CurrentLanguage() const {
    return LANGUAGES[_currentLanguageIndex];
}

void LocalizationManager::SetCurrentLanguage(std::string_view code) {
    SetCurrentLanguageIndex(Utility::IndexOf(LANGUAGES, code));
}

void LocalizationManager::SelectNextLanguage() {
    // Wraps from the last language to the first, 7 + 1 = 8 giving 0; the clamp in
    // SetCurrentLanguageIndex would otherwise hold it at 7.
    SetCurrentLanguageIndex(Utility::Modulus(_currentLanguageIndex + 1, LANGUAGE_COUNT));
}

void LocalizationManager::SelectPrevLanguage() {
    SetCurrentLanguageIndex(Utility::Modulus(_currentLanguageIndex - 1, LANGUAGE_COUNT));
}

void LocalizationManager::ChooseLanguage(int index) {
    SetCurrentLanguageIndex(index);
    // Stores the code of the language now in use, not the argument, which may have been clamped.
    Preferences::SetString(KEY_LANGUAGE, std::string(CurrentLanguage()));
    Preferences::Save();
}

void LocalizationManager::AutoDetectLanguage() {
    SetCurrentLanguage("Cn");
    Preferences::SetString(KEY_LANGUAGE, std::string(CurrentLanguage()));
    Log::Info("{}", CurrentLanguage());
}

void LocalizationManager::UpdateDictionary() {
    BuildDictionary();
    SetCurrentLanguage(Preferences::GetString(KEY_LANGUAGE));
}

std::string_view LocalizationManager::GetFontAsset(int langIndex) {
    return TYPOGRAPHY.at(langIndex).font;
}

float LocalizationManager::CurrentLanguageFontSizeFactor() const {
    return TYPOGRAPHY[_currentLanguageIndex].sizeFactor;
}

void LocalizationManager::BuildDictionary() {
    _translations.clear();
    _keys.clear();

    // Aliases wait until both tables are read, so one may refer to a row further down or in the
    // other table. The pointers stay valid because the tables do not change meanwhile.
    std::vector<const GameStringsData*> aliases;
    for (const GameStrings* table : {&_localization, &_localization2}) {
        for (const GameStringsData& row : table->dataArray) {
            if (row.comments.starts_with(ALIAS_PREFIX)) {
                aliases.push_back(&row);
            } else if (_translations.emplace(row.key, row.texts).second) {
                _keys.push_back(row.key);
            } else {
                // The earlier row keeps its texts, so the first table wins over the second.
                Log::Error("Duplicate Localization Key : {}", row.key);
            }
        }
    }
    // Aliases resolve in table order, so an alias of another alias works only if that one stands
    // before it.
    for (const GameStringsData* alias : aliases) {
        const std::string reference = alias->comments.substr(ALIAS_PREFIX.size());
        const auto original = _translations.find(reference);
        if (original == _translations.end()) {
            Log::Error("Incorrect \"Same as \" reference : {}", reference);
        } else if (_translations.insert_or_assign(alias->key, original->second).second) {
            // Reached only for a new key. An alias whose key exists already replaces its texts,
            // and adding it here would list it twice.
            _keys.push_back(alias->key);
        }
    }
}

}  // namespace Vessa::Localization
