#pragma once

#include <string>

#include "engine/text/Text.h"

namespace Vessa::Localization {

struct LocalizedTextOptions {
    /// Leaves the wording to other code, and follows the language only in font and size.
    bool onlyUpdateFontAsset = false;
    bool uppercase = false;
};

/// Shows the text of a key in the `Text` of its node, which must be added first, and follows every
/// change of language. The size that the `Text` has when it is first shown is its size in English.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string key = {}, LocalizedTextOptions options = {});

    bool onlyUpdateFontAsset;
    bool uppercase;
    /// The size before the language's factor; change this rather than the `Text`'s own size.
    float originalFontSize = 0;

    const std::string& Key() const { return _key; }
    /// Shows the new key at once, even while disabled.
    void SetKey(std::string key);
    Text& TextComponent() const;
    void UpdateText();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _key;
};

/// Texts of the world and of the interface are one kind of component, and so are their localisers.
using LocalizedUIText = LocalizedText;

}  // namespace Vessa::Localization
