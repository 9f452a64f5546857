/*
 * Changes the cursor as the pointer enters and again as it leaves; the hover sound plays on
 * entering only.
 */
#include "ui/controls/HoverFeedback.h"

#include "engine/system/System.h"
#include "ui/Widgets.h"

namespace Vessa::UI {

void CursorChange::OnPointerEnter(const PointerEvent&) {
    System::SetCursor(cursorTexture);
}

void CursorChange::OnPointerExit(const PointerEvent&) {
    System::SetCursor("");
}

void PlaySFXOnHover::OnPointerEnter(const PointerEvent&) {
    PlaySound(sfxName);
}

}  // namespace Vessa::UI
