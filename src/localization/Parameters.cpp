/*
 * Puts parameters into a translated text and picks the plural forms written in it. The overload
 * for numbers first fills in "#id" through the one for texts, then replaces each "[id;...]" group
 * by the form that suits the value.
 */
#include <optional>

#include "foundation/Text.h"
#include "localization/LocalizationManager.h"

namespace Vessa::Localization {
namespace {

/// Nothing when the number of forms is not one that any language uses.
std::optional<std::string> ChoosePluralForm(const std::vector<std::string>& forms, int n) {
    switch (forms.size()) {
        // A lone form is an ending for 2 and more: "card[1;s]" gives "card" for 1 and "cards" for
        // 2.
        case 1: return n < 2 ? "" : forms[0];
        case 2: return forms[n < 2 ? 0 : 1];
        case 3: {
            // 21 takes the first form and 23 the second; 12 is a teen and takes the third, as do 5
            // and 20.
            const int units = n % 10;
            const bool teen = n % 100 >= 11 && n % 100 <= 14;
            if (teen || units < 1 || units > 4) return forms[2];
            return forms[units == 1 ? 0 : 1];
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::string LocalizationManager::ApplyParameter(std::string_view s, int id, std::string_view value) {
    return Utility::ReplaceAll(s, "#" + std::to_string(id), value);
}

std::string LocalizationManager::ApplyParameter(std::string_view s, int id, int value) {
    std::string text = ApplyParameter(s, id, std::to_string(value));
    const std::string opening = "[" + std::to_string(id) + ";";
    for (std::size_t start = 0; (start = text.find(opening, start)) != std::string::npos;) {
        const std::size_t end = text.find(']', start);
        if (end == std::string::npos) break;
        const std::size_t first = start + opening.size();
        if (const auto form = ChoosePluralForm(Utility::Split(text.substr(first, end - first), ';'), value)) {
            text.replace(start, end + 1 - start, *form);
            // Resumes behind the inserted form, so that it is not searched itself.
            start += form->size();
        } else {
            // The group stays as written; without this step the search would find it again
            // forever.
            start = end;
        }
    }
    return text;
}

std::string LocalizationManager::Filter(std::string_view s) {
    return Utility::ReplaceAll(s, "##", "\n");
}

}  // namespace Vessa::Localization
