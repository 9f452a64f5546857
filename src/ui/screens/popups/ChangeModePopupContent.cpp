/*
 * Offers two ways out: back just closes the popup, while the profiles button runs ChangeMode,
 * which closes it first, then sets the title screen's position and shows the profile list.
 */
#include "ui/screens/popups/ChangeModePopupContent.h"

#include "render/LevelRenderer.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/profiles/ProfileListScreen.h"

namespace Vessa::UI {

ChangeModePopupContent::ChangeModePopupContent()
    : AbstractPopupContent("changeMode", {680, 340}),
      buttons(AddChoiceButtons({"Menu_back", [] { Frame().Close(); }},
                               {"Menu_profiles", [this] { ChangeMode(); }, ButtonStyle::primary})) {
    AddMessage("Window_Description_changeMode");
}

void ChangeModePopupContent::ChangeMode() {
    const Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    Frame().Close();
    views.titleScreen->SetScreenPos(true, false, false);
    views.profileListScreen->Show();
}

}  // namespace Vessa::UI
