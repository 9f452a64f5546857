#pragma once

#include "content/Items.h"
#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Announces that a companion's challenge is met.
class AchievementCompletedPopupContent : public AbstractPopupContent {
public:
    AchievementCompletedPopupContent();

    Text& achievementDescriptionText;
    Text& companionText;
    Button& confirmButton;

    /// `companion` is a definition of the registry.
    void SetData(const Core::Friend& companion);

    std::string GetImagePath(int image) const override;
    void OnPopupClose() override;

private:
    const Core::Friend* _friend = nullptr;
};

}  // namespace Vessa::UI
