#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

class ProfileListScreen;

/// The first of two questions before a profile is deleted. Each shows its yes only after a while.
class ConfirmDeleteProfilePopupContent : public AbstractPopupContent {
public:
    /// Also adds the second question to the popup frame.
    explicit ConfirmDeleteProfilePopupContent(ProfileListScreen& screen);

    float yesButtonAppearDelay = 2;
    Button& noButton;
    Button& yesButton;
    ConfirmDeleteProfilePopupContent* doubleConfirmPopupContent = nullptr;

    virtual void YesButtonClicked();

    void OnPopupClose() override;
    void OnEnable() override;

protected:
    ConfirmDeleteProfilePopupContent(ProfileListScreen& screen, std::string recordName);

    ProfileListScreen& _profileListScreen;

private:
    Routine SetYesButtonActive();

    Text& _message;
    Node& _spinner;
};

class DoubleConfirmDeleteProfilePopupContent : public ConfirmDeleteProfilePopupContent {
public:
    explicit DoubleConfirmDeleteProfilePopupContent(ProfileListScreen& screen)
        : ConfirmDeleteProfilePopupContent(screen, "deleteProfileAgain") {}

    void YesButtonClicked() override;
};

}  // namespace Vessa::UI
