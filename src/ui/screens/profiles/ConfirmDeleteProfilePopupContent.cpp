/*
 * Asks twice before a profile is deleted: yes on the first question opens the second, and yes
 * there has the list screen delete the slot. Both share the message, the buttons and the delay.
 * The slot comes from SlotToDelete, which throws when none is set, so DeleteGameButtonClicked must
 * set it before a question opens.
 */
#include "ui/screens/profiles/ConfirmDeleteProfilePopupContent.h"

#include "engine/animation/Animator.h"
#include "localization/LocalizationManager.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/profiles/ProfileItem.h"
#include "ui/screens/profiles/ProfileListScreen.h"

namespace Vessa::UI {

constexpr Vec2 BUTTON_PLACE{128, -90};

// Only this constructor adds a second question. That one is built through the protected
// constructor, or each would add another without end.
ConfirmDeleteProfilePopupContent::ConfirmDeleteProfilePopupContent(ProfileListScreen& screen)
    : ConfirmDeleteProfilePopupContent(screen, "deleteProfile") {
    doubleConfirmPopupContent = &Frame().AddContent<DoubleConfirmDeleteProfilePopupContent>(screen);
}

ConfirmDeleteProfilePopupContent::ConfirmDeleteProfilePopupContent(ProfileListScreen& screen,
                                                                   std::string recordName)
    : AbstractPopupContent(std::move(recordName), {660, 320}),
      noButton(AddButton(node, "Profile_keep", [] { Frame().Close(); }, {.style = ButtonStyle::secondary})),
      yesButton(
          AddButton(node, "Profile_delete", [this] { YesButtonClicked(); }, {.style = ButtonStyle::danger})),
      _profileListScreen(screen),
      _message(AddMessage()),
      _spinner(AddIcon(node, "ui_rosette", 36, Theme::TERRACOTTA).node.At(BUTTON_PLACE)) {
    noButton.node.At(BUTTON_PLACE * Vec2(-1, 1));
    yesButton.node.At(BUTTON_PLACE);
    _spinner.Add<Animator>("spinner");
}

void ConfirmDeleteProfilePopupContent::OnEnable() {
    _message.text = Localization::Translate("Window_Description_" + popupDataName,
                                            ProfileItem::LetterOf(_profileListScreen.SlotToDelete()));
    StartRoutine(SetYesButtonActive());
}

// The spinner stands in the yes button's place for yesButtonAppearDelay, 2 seconds by default, so
// a click there during the wait does not confirm.
Routine ConfirmDeleteProfilePopupContent::SetYesButtonActive() {
    yesButton.node.SetActive(false);
    _spinner.SetActive(true);
    co_await Seconds(yesButtonAppearDelay);
    yesButton.node.SetActive(true);
    _spinner.SetActive(false);
}

void ConfirmDeleteProfilePopupContent::YesButtonClicked() {
    Frame().Close();
    doubleConfirmPopupContent->Open();
}

void ConfirmDeleteProfilePopupContent::OnPopupClose() {
    // Closing ends the zoom after either answer. The slot is kept apart from the zoomed card, so
    // the second question still knows it.
    _profileListScreen.BackToListMode();
}

void DoubleConfirmDeleteProfilePopupContent::YesButtonClicked() {
    Frame().Close();
    _profileListScreen.DeleteGameConfirmed();
}

}  // namespace Vessa::UI
